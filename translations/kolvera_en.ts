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
    <message>
        <source>dane.csv</source>
        <translation>data.csv</translation>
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
    <message>
        <source>&amp;Dla prowadzącego</source>
        <translation>&amp;For the teacher</translation>
    </message>
    <message>
        <source>&amp;Przygotuj warianty...</source>
        <translation>&amp;Prepare variants...</translation>
    </message>
    <message>
        <source>&amp;Sprawdź odpowiedzi...</source>
        <translation>&amp;Check answers...</translation>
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
    <name>kolvera::ui::CheckDialog</name>
    <message>
        <source>Klucz zestawu</source>
        <translation>The set&apos;s key</translation>
    </message>
    <message>
        <source>Klucz (*.csv);;Wszystkie pliki (*)</source>
        <translation>Key (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Odpowiedzi studentów</source>
        <translation>Students&apos; answers</translation>
    </message>
    <message>
        <source>Odpowiedzi (*.csv);;Wszystkie pliki (*)</source>
        <translation>Answers (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Wybierz plik klucza (klucz.csv) i plik odpowiedzi.</source>
        <translation>Choose the key file (klucz.csv) and the answer file.</translation>
    </message>
    <message>
        <source>Zestaw %1: studentów %2, poprawnych odpowiedzi %3 z %4.</source>
        <translation>Set %1: %2 students, %3 of %4 answers correct.</translation>
    </message>
    <message>
        <source>Zapisz ocenione odpowiedzi</source>
        <translation>Save the marked answers</translation>
    </message>
    <message>
        <source>ocenione.csv</source>
        <translation>marked.csv</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Zapisz wyniki</source>
        <translation>Save the results</translation>
    </message>
    <message>
        <source>wyniki.csv</source>
        <translation>results.csv</translation>
    </message>
    <message>
        <source>wyniki.pdf</source>
        <translation>results.pdf</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Sprawdź odpowiedzi</source>
        <translation>Check answers</translation>
    </message>
    <message>
        <source>Klucz (klucz.csv)</source>
        <translation>Key (klucz.csv)</translation>
    </message>
    <message>
        <source>Wybierz...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Wybierz plik klucza</source>
        <translation>Choose the key file</translation>
    </message>
    <message>
        <source>Odpowiedzi</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Wybierz plik odpowiedzi</source>
        <translation>Choose the answer file</translation>
    </message>
    <message>
        <source>Jedna tolerancja [%] dla wszystkich wielkości</source>
        <translation>One tolerance [%] for every figure</translation>
    </message>
    <message>
        <source>Tolerancja [%] dla wszystkich wielkości</source>
        <translation>Tolerance [%] for every figure</translation>
    </message>
    <message>
        <source>&amp;Sprawdź</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Poprawne</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Wszystkie</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Wynik [%]</source>
        <translation>Score [%]</translation>
    </message>
    <message>
        <source>Wyniki studentów</source>
        <translation>Students&apos; results</translation>
    </message>
    <message>
        <source>Zapisz &amp;ocenione odpowiedzi...</source>
        <translation>Save the &amp;marked answers...</translation>
    </message>
    <message>
        <source>Zapisz wyniki &amp;CSV...</source>
        <translation>Save the results as &amp;CSV...</translation>
    </message>
    <message>
        <source>Zapisz wyniki &amp;PDF...</source>
        <translation>Save the results as &amp;PDF...</translation>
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
<context>
    <name>kolvera::ui::VariantsDialog</name>
    <message>
        <source>Rekord bazowy</source>
        <translation>Base record</translation>
    </message>
    <message>
        <source>Lista studentów</source>
        <translation>Student list</translation>
    </message>
    <message>
        <source>Lista studentów (*.csv *.txt);;Wszystkie pliki (*)</source>
        <translation>Student list (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Folder zestawu</source>
        <translation>The set&apos;s folder</translation>
    </message>
    <message>
        <source>Wybierz plik danych z rekordem bazowym.</source>
        <translation>Choose the data file with the base record.</translation>
    </message>
    <message>
        <source>Wybierz plik z listą studentów.</source>
        <translation>Choose the file with the student list.</translation>
    </message>
    <message>
        <source>Zaznacz co najmniej jedno pole do losowania.</source>
        <translation>Tick at least one field to vary.</translation>
    </message>
    <message>
        <source>Pierwsze warianty (pogrubione wartości są losowane). Liczba kroków dla nich: %1; cały zestaw może potrzebować więcej.</source>
        <translation>The first variants (the values in bold are drawn). Steps for them: %1; the whole set may need more.</translation>
    </message>
    <message>
        <source>Wybierz folder, do którego trafią pliki zestawu.</source>
        <translation>Choose the folder for the set&apos;s files.</translation>
    </message>
    <message>
        <source>Przygotuj warianty</source>
        <translation>Prepare variants</translation>
    </message>
    <message>
        <source>W folderze „%1” są już pliki zestawu: %2. Zastąpić je?</source>
        <translation>The folder “%1” already holds files of a set: %2. Replace them?</translation>
    </message>
    <message>
        <source>Zapisano zestaw %1: %2 kart zadań, %3 kroków, w folderze „%4”.</source>
        <translation>Set %1 saved: %2 task sheets, %3 steps, in the folder “%4”.</translation>
    </message>
    <message>
        <source>Przerwano: nic nie zapisano.</source>
        <translation>Cancelled: nothing was saved.</translation>
    </message>
    <message>
        <source>Dane bazowe</source>
        <translation>Base data</translation>
    </message>
    <message>
        <source>Temat zadania</source>
        <translation>Task topic</translation>
    </message>
    <message>
        <source>mechanizm jazdy</source>
        <translation>travel mechanism</translation>
    </message>
    <message>
        <source>mechanizm podnoszenia</source>
        <translation>hoisting mechanism</translation>
    </message>
    <message>
        <source>Mechanizm</source>
        <translation>Mechanism</translation>
    </message>
    <message>
        <source>Numer tematu</source>
        <translation>Topic number</translation>
    </message>
    <message>
        <source>Rekord z pliku danych</source>
        <translation>Record from a data file</translation>
    </message>
    <message>
        <source>Plik danych z rekordem bazowym</source>
        <translation>Data file with the base record</translation>
    </message>
    <message>
        <source>Wybierz...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Wybierz plik danych z rekordem bazowym</source>
        <translation>Choose the data file with the base record</translation>
    </message>
    <message>
        <source>Rekord: %1</source>
        <translation>Record: %1</translation>
    </message>
    <message>
        <source>Studenci</source>
        <translation>Students</translation>
    </message>
    <message>
        <source>Liczba wariantów</source>
        <translation>Number of variants</translation>
    </message>
    <message>
        <source>Plik z listą studentów</source>
        <translation>File with the student list</translation>
    </message>
    <message>
        <source>Wybierz plik z listą studentów</source>
        <translation>Choose the file with the student list</translation>
    </message>
    <message>
        <source>Losowanie</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Rozrzut ± [%]</source>
        <translation>Spread ± [%]</translation>
    </message>
    <message>
        <source>Ziarno kursu</source>
        <translation>Course seed</translation>
    </message>
    <message>
        <source>np. 2026/27 zima, grupa 3</source>
        <translation>e.g. 2026/27 winter, group 3</translation>
    </message>
    <message>
        <source>Liczba kroków</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Bez zaznaczenia: najmniejsza pozycja suwaka, przy której każdy wariant obejmuje okres drgań po szczycie.</source>
        <translation>Unticked: the smallest slider position at which every variant covers a vibration period after its peak.</translation>
    </message>
    <message>
        <source>Klucz</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Tolerancja [%]</source>
        <translation>Tolerance [%]</translation>
    </message>
    <message>
        <source>Wielkość</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Tolerancje wielkości</source>
        <translation>Tolerances of figures</translation>
    </message>
    <message>
        <source>jak wyżej</source>
        <translation>as above</translation>
    </message>
    <message>
        <source>Tolerancja [%]: %1</source>
        <translation>Tolerance [%]: %1</translation>
    </message>
    <message>
        <source>Karty i pliki</source>
        <translation>Sheets and files</translation>
    </message>
    <message>
        <source>Tytuł kart</source>
        <translation>Title of the sheets</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Wybierz folder zestawu</source>
        <translation>Choose the set&apos;s folder</translation>
    </message>
    <message>
        <source>Pola losowane</source>
        <translation>Fields to vary</translation>
    </message>
    <message>
        <source>Podgląd pierwszych wariantów</source>
        <translation>Preview of the first variants</translation>
    </message>
    <message>
        <source>Postęp</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>&amp;Przygotuj</source>
        <translation>&amp;Prepare</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>, v_h,CS = %1 m/s</source>
        <translation>, v_h,CS = %1 m/s</translation>
    </message>
    <message>
        <source>φ2 (norma) w kluczu dla klas %1: tak jak w oknie „Wskaźniki dynamiczne” (domyślnie HC2, HD1).</source>
        <translation>φ2 (standard) in the key for the classes %1: as in the “Dynamic indicators” window (default HC2, HD1).</translation>
    </message>
</context>
</TS>
