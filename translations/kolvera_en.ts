<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>EntryForms</name>
    <message>
        <source>Musisz podać wszystkie dane !!!</source>
        <translation>You must enter all the data !!!</translation>
    </message>
</context>
<context>
    <name>RecordFiles</name>
    <message>
        <source>Dane Kolvera (*.csv)</source>
        <translation>Kolvera data (*.csv)</translation>
    </message>
</context>
<context>
    <name>RecordMenu</name>
    <message>
        <source>Wiersz %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Wybór rekordu</source>
        <translation>Choice of record</translation>
    </message>
    <message>
        <source>Plik %1 zawiera kilka rekordów. Wybierz jeden:</source>
        <translation>File %1 holds several records. Choose one:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Plik %1 nie został wczytany.
</source>
        <translation>File %1 was not loaded.
</translation>
    </message>
    <message>
        <source>Plik %1 zawiera dane mechanizmu podnoszenia, a ten formularz jest dla mechanizmu jazdy</source>
        <translation>File %1 holds hoisting mechanism data, but this form is for the travel mechanism</translation>
    </message>
    <message>
        <source>Plik %1 zawiera dane mechanizmu jazdy, a ten formularz jest dla mechanizmu podnoszenia</source>
        <translation>File %1 holds travel mechanism data, but this form is for the hoisting mechanism</translation>
    </message>
    <message>
        <source>Wybór tematu zadania</source>
        <translation>Choice of task topic</translation>
    </message>
    <message>
        <source>Podaj numer tematu</source>
        <translation>Topic number</translation>
    </message>
    <message>
        <source>„%1”</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>SchematicForm</name>
    <message>
        <source>Schemat mechanizmu podnoszenia suwnicy hakowej</source>
        <translation>Diagram of the hoisting mechanism of a hook crane</translation>
    </message>
    <message>
        <source>Schemat mechanizmu jazdy suwnicy hakowej</source>
        <translation>Diagram of the travel mechanism of a hook crane</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Otwórz dane...</source>
        <translation>&amp;Open data...</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Informacje</source>
        <translation>&amp;Information</translation>
    </message>
    <message>
        <source>Obliczenia mechanizmu jazdy</source>
        <translation>Travel mechanism calculations</translation>
    </message>
    <message>
        <source>Obliczenia mechanizmu podnoszenia</source>
        <translation>Hoisting mechanism calculations</translation>
    </message>
    <message>
        <source>Wprowadzanie danych z klawiatury</source>
        <translation>Data entry from the keyboard</translation>
    </message>
    <message>
        <source>Wprowadzanie danych z pamięci</source>
        <translation>Data entry from memory</translation>
    </message>
    <message>
        <source>Schemat mechanizmu jazdy </source>
        <translation>Travel mechanism diagram </translation>
    </message>
    <message>
        <source>Schemat mechanizmu podnoszenia </source>
        <translation>Hoisting mechanism diagram </translation>
    </message>
    <message>
        <source>Dalej &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Dalej &gt; – obliczenia mechanizmu jazdy</source>
        <translation>Next &gt; – travel mechanism calculations</translation>
    </message>
    <message>
        <source>Dalej &gt; – obliczenia mechanizmu podnoszenia</source>
        <translation>Next &gt; – hoisting mechanism calculations</translation>
    </message>
    <message>
        <source>Otwórz dane</source>
        <translation>Open data</translation>
    </message>
    <message>
        <source>Program Kolvera   Autorzy: zespół programistów Kolvera, 2026</source>
        <translation>Kolvera program   Authors: the Kolvera development team, 2026</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Wprowadzanie danych do obliczeń mechanizmu jazdy</source>
        <translation>Data entry for the travel mechanism calculations</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Wprowadzanie danych do obliczeń mechanizmu podnoszenia</source>
        <translation>Data entry for the hoisting mechanism calculations</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Wybór tematu zadania</source>
        <translation>Choice of task topic</translation>
    </message>
    <message>
        <source>Podaj numer tematu</source>
        <translation>Topic number</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Wybór tematu zadania</source>
        <translation>Choice of task topic</translation>
    </message>
    <message>
        <source>Podaj numer tematu</source>
        <translation>Topic number</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TopicDialogs</name>
    <message>
        <source>Podaj numer tematu !!!</source>
        <translation>Enter the topic number !!!</translation>
    </message>
    <message>
        <source>Podaj numer tematu od 1 do 20</source>
        <translation>Enter a topic number from 1 to 20</translation>
    </message>
</context>
<context>
    <name>TopicGrid</name>
    <message>
        <source>Tabela tematów zadań</source>
        <translation>Table of task topics</translation>
    </message>
</context>
<context>
    <name>kolvera::schematics::SchematicForm</name>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>kolvera::ui::EntryFormRecords</name>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Wczytaj dane...</source>
        <translation>&amp;Load data...</translation>
    </message>
    <message>
        <source>&amp;Zapisz dane...</source>
        <translation>&amp;Save data...</translation>
    </message>
    <message>
        <source>Wypełnij z &amp;tematu...</source>
        <translation>Fill from &amp;topic...</translation>
    </message>
    <message>
        <source>Wczytaj dane</source>
        <translation>Load data</translation>
    </message>
    <message>
        <source>Zapisz dane</source>
        <translation>Save data</translation>
    </message>
</context>
</TS>
