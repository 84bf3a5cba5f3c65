<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="pl_PL">
<context>
    <name>ChartActions</name>
    <message>
        <source>Ustawienia drukarki</source>
        <translation>Printer setup</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>Rozmiar wykresu musi być dodatni</source>
        <translation>The chart size must be positive</translation>
    </message>
    <message>
        <source>Nie można narysować wykresu jako SVG</source>
        <translation>Cannot draw the chart as SVG</translation>
    </message>
    <message>
        <source>Nie można zapisać wykresu jako PNG</source>
        <translation>Cannot write the chart as PNG</translation>
    </message>
    <message>
        <source>Nie można zapisać wykresu jako SVG</source>
        <translation>Cannot write the chart as SVG</translation>
    </message>
    <message>
        <source>Nie można zapisać wykresu jako PDF</source>
        <translation>Cannot write the chart as PDF</translation>
    </message>
    <message>
        <source>Nieznany typ pliku wykresu „%1” (dozwolone: .png, .svg, .pdf)</source>
        <translation>Unknown chart file type “%1” (allowed: .png, .svg, .pdf)</translation>
    </message>
</context>
<context>
    <name>KitSheets</name>
    <message>
        <source>Obliczenia mechanizmu jazdy</source>
        <translation>Travel mechanism computations</translation>
    </message>
    <message>
        <source>Obliczenia mechanizmu podnoszenia</source>
        <translation>Hoisting mechanism computations</translation>
    </message>
    <message>
        <source>Nie można utworzyć pliku PDF</source>
        <translation>Cannot make the PDF file</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Kolvera 1.0 — zestaw %1 — karta %2 z %3</source>
        <translation>Kolvera 1.0 — set %1 — sheet %2 of %3</translation>
    </message>
    <message>
        <source>Karta zadania — %1</source>
        <translation>Task sheet — %1</translation>
    </message>
    <message>
        <source>Student: %1</source>
        <translation>Student: %1</translation>
    </message>
    <message>
        <source>Kod wariantu: %1     Zestaw: %2     Data: %3</source>
        <translation>Variant code: %1     Set: %2     Date: %3</translation>
    </message>
    <message>
        <source>Dane</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Obliczenia</source>
        <translation>Computations</translation>
    </message>
    <message>
        <source>Wpisz dane w formularzu („Wprowadzanie danych z klawiatury” w ramce mechanizmu) i policz wykresy: %1. Czas symulacji: %2. Ekstrema odczytaj z pola „Ekstrema wykresów”, pozostałe wielkości z okna „Wskaźniki dynamiczne” (menu „Analiza”). Wyniki przepisz tak, jak pokazuje je program.</source>
        <translation>Type the data into the entry form (“Data entry from the keyboard” in the mechanism&apos;s frame) and compute the charts: %1. Simulation time: %2. Read the extremes from the box “Chart extremes” and the other figures from the window “Dynamic indicators” (menu “Analysis”). Copy the results as the program shows them.</translation>
    </message>
    <message>
        <source>Odpowiedzi</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Wykres</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Wielkość</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Jednostka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Odpowiedź</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Wartość</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Tol. [%]</source>
        <translation>Tol. [%]</translation>
    </message>
    <message>
        <source>Poprawne od</source>
        <translation>Correct from</translation>
    </message>
    <message>
        <source>do</source>
        <translation>to</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>; %1: %2 %</source>
        <translation>; %1: %2 %</translation>
    </message>
    <message>
        <source>suwak „Czas symulacji” w pozycji %1 (%2 kroków)</source>
        <translation>the slider “Simulation time” at position %1 (%2 steps)</translation>
    </message>
    <message>
        <source>%1 kroków (więcej niż daje suwak: policz wykresy programem kolvera-sim z opcją --steps %1)</source>
        <translation>%1 steps (more than the slider gives: compute the charts with kolvera-sim and its option --steps %1)</translation>
    </message>
    <message>
        <source>Karty zadań — zestaw %1</source>
        <translation>Task sheets — set %1</translation>
    </message>
    <message>
        <source>Klucz odpowiedzi — zestaw %1</source>
        <translation>Answer key — set %1</translation>
    </message>
    <message>
        <source>%1 — najmniejsza pozycja suwaka, przy której przebieg każdego wariantu obejmuje okres drgań po szczycie</source>
        <translation>%1 — the smallest slider position at which the run of every variant covers a vibration period after its peak</translation>
    </message>
    <message>
        <source>%1 (podana przez prowadzącego)</source>
        <translation>%1 (given by the teacher)</translation>
    </message>
    <message>
        <source>Dane bazowe</source>
        <translation>Base data</translation>
    </message>
    <message>
        <source>Rozrzut</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>±%1 %</source>
        <translation>±%1 %</translation>
    </message>
    <message>
        <source>Pola losowane</source>
        <translation>Fields to vary</translation>
    </message>
    <message>
        <source>Ziarno kursu</source>
        <translation>Course seed</translation>
    </message>
    <message>
        <source>Liczba kroków</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Tolerancja</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Liczba studentów</source>
        <translation>Students</translation>
    </message>
    <message>
        <source>Odpowiedź jest poprawna, gdy |odpowiedź − klucz| ≤ tolerancja × |klucz|. Wartości klucza są wynikami pojedynczych przebiegów danych studenta przy podanej liczbie kroków; plik klucz.csv zawiera je z pełną dokładnością.</source>
        <translation>An answer is correct when |answer − key| ≤ tolerance × |key|. The key&apos;s values are the results of single runs of the student&apos;s data at the step count given; the file klucz.csv holds them to full precision.</translation>
    </message>
    <message>
        <source>%1. Sporządzono %2.</source>
        <translation>%1. Made on %2.</translation>
    </message>
    <message>
        <source>Kolvera 1.0 — klucz odpowiedzi — zestaw %1 — strona %2 z %3</source>
        <translation>Kolvera 1.0 — answer key — set %1 — page %2 of %3</translation>
    </message>
    <message>
        <source>%1 — kod wariantu %2</source>
        <translation>%1 — variant code %2</translation>
    </message>
    <message>
        <source>Wyniki sprawdzenia — zestaw %1</source>
        <translation>Results of the check — set %1</translation>
    </message>
    <message>
        <source>Kolvera 1.0 — wyniki sprawdzenia — zestaw %1 — strona %2 z %3</source>
        <translation>Kolvera 1.0 — results of the check — set %1 — page %2 of %3</translation>
    </message>
    <message>
        <source>Sporządzono %1. Studentów: %2, poprawnych odpowiedzi: %3 z %4.</source>
        <translation>Made on %1. Students: %2, correct answers: %3 of %4.</translation>
    </message>
    <message>
        <source>Lp.</source>
        <translation>No.</translation>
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
        <source>, prędkość pełzająca v_h,CS = %1 m/s</source>
        <translation>, creep speed v_h,CS = %1 m/s</translation>
    </message>
    <message>
        <source>φ2 (norma) policz dla klasy podnoszenia %1 i klasy napędu %2%3: ustaw je w ramce „Współczynnik φ2 według normy (EN 13001-2)” okna „Wskaźniki dynamiczne” rozruchu podnoszenia.</source>
        <translation>Compute φ2 (standard) for hoisting class %1 and drive class %2%3: set them in the group “The factor φ2 of the standard (EN 13001-2)” of the hoisting start-up’s “Dynamic indicators” window.</translation>
    </message>
    <message>
        <source>%1; %2%3</source>
        <translation>%1; %2%3</translation>
    </message>
    <message>
        <source>Klasy dla φ2</source>
        <translation>Classes for φ2</translation>
    </message>
</context>
<context>
    <name>Kolvera</name>
    <message>
        <source>dzielenie przez zero</source>
        <translation>division by zero</translation>
    </message>
    <message>
        <source>niedozwolona operacja zmiennoprzecinkowa</source>
        <translation>invalid floating-point operation</translation>
    </message>
    <message>
        <source>przekroczenie zakresu liczb zmiennoprzecinkowych</source>
        <translation>floating-point overflow</translation>
    </message>
    <message>
        <source>„%1” nie jest liczbą</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>„%1” nie jest liczbą całkowitą</source>
        <translation>“%1” is not a whole number</translation>
    </message>
    <message>
        <source>Masa podnoszona [kg]</source>
        <translation>Hoisted mass [kg]</translation>
    </message>
    <message>
        <source>Masa zblocza [ kg]</source>
        <translation>Hook block mass [kg]</translation>
    </message>
    <message>
        <source>Masa wozka [kg]</source>
        <translation>Trolley mass [kg]</translation>
    </message>
    <message>
        <source>Opor jazdy [N]</source>
        <translation>Travel resistance [N]</translation>
    </message>
    <message>
        <source>Moc silnika [kW]</source>
        <translation>Motor power [kW]</translation>
    </message>
    <message>
        <source>Predkosc obrotowa silnika [obr/min]</source>
        <translation>Motor speed [rpm]</translation>
    </message>
    <message>
        <source>Przelozenie reduktora </source>
        <translation>Gearbox ratio</translation>
    </message>
    <message>
        <source>Sprawnosc reduktora</source>
        <translation>Gearbox efficiency</translation>
    </message>
    <message>
        <source>Srednica kola jezdnego [m]</source>
        <translation>Travel wheel diameter [m]</translation>
    </message>
    <message>
        <source>Moment bezwladnosci bebna hamulcowego [kg*m]</source>
        <translation>Brake drum inertia [kg*m]</translation>
    </message>
    <message>
        <source>Moment bezwladnosci silnika [kg*m]</source>
        <translation>Motor inertia [kg*m]</translation>
    </message>
    <message>
        <source>Moment bezwladnosci sprzegla silnika [kg*m]</source>
        <translation>Motor coupling inertia [kg*m]</translation>
    </message>
    <message>
        <source>Moment bezwladnosci sprzegla w-b. 1 [kg*m]</source>
        <translation>Shaft coupling 1 inertia [kg*m]</translation>
    </message>
    <message>
        <source>Moment bezwladnosci sprzegla w-b. 2 [kg*m]</source>
        <translation>Shaft coupling 2 inertia [kg*m]</translation>
    </message>
    <message>
        <source>Srednica walu [mm]</source>
        <translation>Shaft diameter [mm]</translation>
    </message>
    <message>
        <source>Dlugosc walu [mm]</source>
        <translation>Shaft length [mm]</translation>
    </message>
    <message>
        <source>Moment hamulca [N*m]</source>
        <translation>Brake torque [N*m]</translation>
    </message>
    <message>
        <source>Luz zredukowany [rad]</source>
        <translation>Reduced backlash [rad]</translation>
    </message>
    <message>
        <source>Masa kola [kg]</source>
        <translation>Wheel mass [kg]</translation>
    </message>
    <message>
        <source>Parametr          \         Nr tematu</source>
        <translation>Parameter          \         Topic no.</translation>
    </message>
    <message>
        <source>Masa zblocza [kg]</source>
        <translation>Hook block mass [kg]</translation>
    </message>
    <message>
        <source>Opór jazdy [N]</source>
        <translation>Travel resistance [N]</translation>
    </message>
    <message>
        <source>Obroty silnika [obr/min]</source>
        <translation>Motor speed [rpm]</translation>
    </message>
    <message>
        <source>Przelożenie reduktora</source>
        <translation>Gearbox ratio</translation>
    </message>
    <message>
        <source>Moment bezwl. bębna ham. [kgm]</source>
        <translation>Brake drum inertia [kgm]</translation>
    </message>
    <message>
        <source>Moment bezwl. silnika [kgm]</source>
        <translation>Motor inertia [kgm]</translation>
    </message>
    <message>
        <source>Moment bezwl. sprzęgla s. [kgm]</source>
        <translation>Motor coupling inertia [kgm]</translation>
    </message>
    <message>
        <source>Moment bezwl. sprzęgla w-b.1 [kgm]</source>
        <translation>Shaft coupling 1 inertia [kgm]</translation>
    </message>
    <message>
        <source>Moment bezwl. sprzęgla w-b.2 [kgm]</source>
        <translation>Shaft coupling 2 inertia [kgm]</translation>
    </message>
    <message>
        <source>Moment hamulca [Nm]</source>
        <translation>Brake torque [Nm]</translation>
    </message>
    <message>
        <source>Parametr        /     Nr tematu</source>
        <translation>Parameter        /     Topic no.</translation>
    </message>
    <message>
        <source>Wysokość podnoszoszenia [m]</source>
        <translation>Lifting height [m]</translation>
    </message>
    <message>
        <source>Przełożenie wielokrążka</source>
        <translation>Pulley block ratio</translation>
    </message>
    <message>
        <source>Sprawność wielokrążka</source>
        <translation>Pulley block efficiency</translation>
    </message>
    <message>
        <source>Srednica liny [mm]</source>
        <translation>Rope diameter [mm]</translation>
    </message>
    <message>
        <source>Przekrój liny [mm^2]</source>
        <translation>Rope cross-section [mm^2]</translation>
    </message>
    <message>
        <source>Średnica bębna [m]</source>
        <translation>Drum diameter [m]</translation>
    </message>
    <message>
        <source>Moment bezwł. silnika [kgm^2]</source>
        <translation>Motor inertia [kgm^2]</translation>
    </message>
    <message>
        <source>Moment bezwł. sprz. ham. [kgm^2]</source>
        <translation>Brake coupling inertia [kgm^2]</translation>
    </message>
    <message>
        <source>Moment bezwł. koła z1 [kgm^2]</source>
        <translation>Gear z1 inertia [kgm^2]</translation>
    </message>
    <message>
        <source>Moment bezwł. koła z2 [kgm^2]</source>
        <translation>Gear z2 inertia [kgm^2]</translation>
    </message>
    <message>
        <source>Moment bezwł. koła z3 [kgm^2]</source>
        <translation>Gear z3 inertia [kgm^2]</translation>
    </message>
    <message>
        <source>Moment bezwł. koła z4 [kgm^2]</source>
        <translation>Gear z4 inertia [kgm^2]</translation>
    </message>
    <message>
        <source>Moment bezwł. sprz. bębna [kgm^2]</source>
        <translation>Drum coupling inertia [kgm^2]</translation>
    </message>
    <message>
        <source>Moment bezwł. bębna [kgm^2]</source>
        <translation>Drum inertia [kgm^2]</translation>
    </message>
    <message>
        <source>Przełożenie 1-st</source>
        <translation>Ratio, stage 1</translation>
    </message>
    <message>
        <source>Przełożenie 2-st</source>
        <translation>Ratio, stage 2</translation>
    </message>
    <message>
        <source>Sprawność 1-st</source>
        <translation>Efficiency, stage 1</translation>
    </message>
    <message>
        <source>Sprawność 2-st</source>
        <translation>Efficiency, stage 2</translation>
    </message>
    <message>
        <source>Sprawność bębna</source>
        <translation>Drum efficiency</translation>
    </message>
    <message>
        <source>Moment hamowania [Nm]</source>
        <translation>Braking torque [Nm]</translation>
    </message>
    <message>
        <source>Luz [m]</source>
        <translation>Backlash [m]</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>błąd</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Sprawdzenie kroku wymaga ponad %1 kroków.</source>
        <translation>The step check needs more than %1 steps.</translation>
    </message>
    <message>
        <source>zmiana przy kroku dt/2: %1</source>
        <translation>change at step dt/2: %1</translation>
    </message>
    <message>
        <source>częstość kołowa drgań własnych ω0</source>
        <translation>natural circular frequency ω0</translation>
    </message>
    <message>
        <source>częstotliwość drgań własnych</source>
        <translation>natural frequency</translation>
    </message>
    <message>
        <source>stopień tłumienia</source>
        <translation>damping ratio</translation>
    </message>
    <message>
        <source>wartość ustalona %1</source>
        <translation>steady value %1</translation>
    </message>
    <message>
        <source>współczynnik dynamiczny</source>
        <translation>dynamic factor</translation>
    </message>
    <message>
        <source>współczynnik względem momentu oporów M2</source>
        <translation>factor to the resisting torque M2</translation>
    </message>
    <message>
        <source>współczynnik względem ciężaru S2</source>
        <translation>factor to the weight S2</translation>
    </message>
    <message>
        <source>czas wystąpienia %1 max</source>
        <translation>time of %1 max</translation>
    </message>
    <message>
        <source>%1 (ocena kroku)</source>
        <translation>%1 (step assessment)</translation>
    </message>
    <message>
        <source>ocena kroku całkowania</source>
        <translation>integration step assessment</translation>
    </message>
    <message>
        <source>krok równy 0</source>
        <translation>zero step</translation>
    </message>
    <message>
        <source>metoda niestabilna</source>
        <translation>method unstable</translation>
    </message>
    <message>
        <source>wystarczający</source>
        <translation>sufficient</translation>
    </message>
    <message>
        <source>dopuszczalny</source>
        <translation>acceptable</translation>
    </message>
    <message>
        <source>za duży</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>Nie można ocenić kroku całkowania: %1.</source>
        <translation>The integration step cannot be assessed: %1.</translation>
    </message>
    <message>
        <source> (okres drgań własnych %1 s)</source>
        <translation> (natural period %1 s)</translation>
    </message>
    <message>
        <source> (okres drgań własnych %1 s jest krótszy niż 0,1 s)</source>
        <translation> (natural period %1 s is shorter than 0,1 s)</translation>
    </message>
    <message>
        <source>Krok całkowania równy 0%1: przebiegi nie zmieniają się w czasie.</source>
        <translation>The integration step is 0%1: the curves do not change over time.</translation>
    </message>
    <message>
        <source>Metoda niestabilna przy tym kroku: ω0·dt = %1 nie jest mniejsze niż 2√2 ≈ 2,83, więc przebiegi nie opisują ruchu mechanizmu.</source>
        <translation>The method is unstable at this step: ω0·dt = %1 is not less than 2√2 ≈ 2,83, so the curves do not describe the motion of the mechanism.</translation>
    </message>
    <message>
        <source>Krok całkowania wystarczający: %1.</source>
        <translation>Integration step sufficient: %1.</translation>
    </message>
    <message>
        <source>Krok całkowania dopuszczalny: %1.</source>
        <translation>Integration step acceptable: %1.</translation>
    </message>
    <message>
        <source>Krok całkowania za duży: %1, więc przebiegi nie są wiarygodne.</source>
        <translation>Integration step too large: %1, so the curves are not reliable.</translation>
    </message>
    <message>
        <source>Brak danych przebiegu do sprawdzenia kroku.</source>
        <translation>No run data to check the step with.</translation>
    </message>
    <message>
        <source>Wykres rozruchu</source>
        <translation>Start-up chart</translation>
    </message>
    <message>
        <source>rozruchu</source>
        <translation>start-up</translation>
    </message>
    <message>
        <source>Wykres momentów i prędkosci przy rozruchu</source>
        <translation>Torques and speeds at start-up</translation>
    </message>
    <message>
        <source>Wykres hamowania</source>
        <translation>Braking chart</translation>
    </message>
    <message>
        <source>hamowania</source>
        <translation>braking</translation>
    </message>
    <message>
        <source>Wykres momentów i prędkosci przy hamowaniu</source>
        <translation>Torques and speeds when braking</translation>
    </message>
    <message>
        <source>Wykres sił i prędkosci przy rozruchu</source>
        <translation>Forces and speeds at start-up</translation>
    </message>
    <message>
        <source>Wykres hamowania-podnoszenie</source>
        <translation>Braking while lifting</translation>
    </message>
    <message>
        <source>hamowania-podnoszenie</source>
        <translation>braking, lifting</translation>
    </message>
    <message>
        <source>Wykres sił i prędkosci przy hamowaniu-podnoszenie</source>
        <translation>Forces and speeds when braking while lifting</translation>
    </message>
    <message>
        <source>Wykres hamowania-opuszczanie</source>
        <translation>Braking while lowering</translation>
    </message>
    <message>
        <source>hamowania-opuszczanie</source>
        <translation>braking, lowering</translation>
    </message>
    <message>
        <source>Wykres momentów i prędkosci przy hamowaniu-opuszczanie</source>
        <translation>Torques and speeds when braking while lowering</translation>
    </message>
    <message>
        <source>Plik jest za duży (ponad 10 MB): to nie jest plik danych Kolvery</source>
        <translation>The file is too large (over 10 MB): it is not a Kolvera data file</translation>
    </message>
    <message>
        <source>„%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Wiersz %1: </source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>Wiersz %1, kolumna %2: </source>
        <translation>Line %1, column %2: </translation>
    </message>
    <message>
        <source>Wiersz %1, kolumna %2 (%3): </source>
        <translation>Line %1, column %2 (%3): </translation>
    </message>
    <message>
        <source>%1 komórkę</source>
        <translation>%1 cell</translation>
    </message>
    <message>
        <source>%1 komórki</source>
        <translation>%1 cells</translation>
    </message>
    <message>
        <source>%1 komórek</source>
        <translation>%1 cells</translation>
    </message>
    <message>
        <source>%1 kolumnę</source>
        <translation>%1 column</translation>
    </message>
    <message>
        <source>%1 kolumny</source>
        <translation>%1 columns</translation>
    </message>
    <message>
        <source>%1 kolumn</source>
        <translation>%1 columns</translation>
    </message>
    <message>
        <source>plik nie jest tekstem w kodowaniu UTF-8 (zapisz go w arkuszu jako „CSV UTF-8”)</source>
        <translation>the file is not UTF-8 text (save it from the spreadsheet as “CSV UTF-8”)</translation>
    </message>
    <message>
        <source>cudzysłów otwarty w tej komórce nie został zamknięty do końca pliku</source>
        <translation>a quotation mark opened in this cell is not closed before the end of the file</translation>
    </message>
    <message>
        <source>po zamykającym cudzysłowie są jeszcze znaki (cudzysłów w środku komórki zapisuje się podwójnie: &quot;&quot;)</source>
        <translation>there are more characters after the closing quotation mark (a quotation mark inside a cell is written twice: &quot;&quot;)</translation>
    </message>
    <message>
        <source>Plik jest pusty: brak wiersza nagłówka z nazwami kolumn (etykietami pól formularza)</source>
        <translation>The file is empty: there is no header line with the column names (the labels of the form’s fields)</translation>
    </message>
    <message>
        <source>za dużo kolumn (rekord ma najwyżej %1 pól i kolumnę „Nazwa”)</source>
        <translation>too many columns (a record has at most %1 fields and the column “Nazwa”)</translation>
    </message>
    <message>
        <source>kolumna „Nazwa” podana drugi raz (pierwszy raz w kolumnie %1)</source>
        <translation>the column “Nazwa” appears a second time (first in column %1)</translation>
    </message>
    <message>
        <source>nieznana kolumna %1</source>
        <translation>unknown column %1</translation>
    </message>
    <message>
        <source> (to pole %1, a pozostałe kolumny są %2)</source>
        <translation> (a field %1, while the other columns are %2)</translation>
    </message>
    <message>
        <source> (nagłówek to etykiety pól formularza i ewentualnie „Nazwa”)</source>
        <translation> (the header holds the labels of the form’s fields and possibly “Nazwa”)</translation>
    </message>
    <message>
        <source>kolumna %1 podana drugi raz (pierwszy raz w kolumnie %2)</source>
        <translation>the column %1 appears a second time (first in column %2)</translation>
    </message>
    <message>
        <source>brak kolumny %1 (%2)</source>
        <translation>the column %1 is missing (%2)</translation>
    </message>
    <message>
        <source>plik jest w kodowaniu UTF-16, a nie UTF-8 (zapisz go w arkuszu jako „CSV UTF-8”)</source>
        <translation>the file is in UTF-16, not UTF-8 (save it from the spreadsheet as “CSV UTF-8”)</translation>
    </message>
    <message>
        <source>za dużo komórek (nagłówek ma %1)</source>
        <translation>too many cells (the header has %1)</translation>
    </message>
    <message>
        <source>brak komórki (wiersz ma %1, a nagłówek %2)</source>
        <translation>a cell is missing (the line has %1, the header %2)</translation>
    </message>
    <message>
        <source>pusta komórka, a potrzebna jest liczba</source>
        <translation>an empty cell where a number is needed</translation>
    </message>
    <message>
        <source>%1 nie jest liczbą (liczbę pisze się z przecinkiem dziesiętnym, np. 3,3)</source>
        <translation>%1 is not a number (numbers are written with a decimal comma, e.g. 3,3)</translation>
    </message>
    <message>
        <source>liczba %1 jest poza zakresem (%2)</source>
        <translation>the number %1 is out of range (%2)</translation>
    </message>
    <message>
        <source>Plik nie zawiera żadnego rekordu: pod wierszem nagłówka nie ma wiersza z danymi</source>
        <translation>The file holds no record: there is no line of data below the header line</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku „%1”: %2</source>
        <translation>Cannot read the file “%1”: %2</translation>
    </message>
    <message>
        <source>„%1” nie jest zwykłym plikiem</source>
        <translation>“%1” is not a regular file</translation>
    </message>
    <message>
        <source>błąd odczytu</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>mechanizmu jazdy</source>
        <translation>of the travel mechanism</translation>
    </message>
    <message>
        <source>mechanizmu podnoszenia</source>
        <translation>of the hoisting mechanism</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku „%1”: %2</source>
        <translation>Cannot write the file “%1”: %2</translation>
    </message>
    <message>
        <source>nie ma takiego pliku ani folderu</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>część ścieżki nie jest folderem</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>to jest folder, a nie plik</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>brak uprawnień</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>system plików jest tylko do odczytu</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>brak miejsca na dysku</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>plik przekroczył dopuszczalny rozmiar</source>
        <translation>the file exceeds the allowed size</translation>
    </message>
    <message>
        <source>za długa nazwa pliku</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>system nie ma wolnych zasobów (wątków lub pamięci)</source>
        <translation>the system has no free resources (threads or memory)</translation>
    </message>
    <message>
        <source>brak pamięci</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>Nie można uruchomić wątku obliczeń: %1</source>
        <translation>Cannot start the computation thread: %1</translation>
    </message>
    <message>
        <source>za krótki przebieg</source>
        <translation>run too short</translation>
    </message>
    <message>
        <source>przebieg kończy się wcześniej</source>
        <translation>the run ends first</translation>
    </message>
    <message>
        <source>model nie drga (ζ ≥ 1)</source>
        <translation>the model does not vibrate (ζ ≥ 1)</translation>
    </message>
    <message>
        <source>okres drgań nietłumionych</source>
        <translation>undamped period</translation>
    </message>
    <message>
        <source>okres drgań tłumionych</source>
        <translation>damped period</translation>
    </message>
    <message>
        <source>%1 (%2 = 0)</source>
        <translation>%1 (%2 = 0)</translation>
    </message>
    <message>
        <source>czas hamowania</source>
        <translation>braking time</translation>
    </message>
    <message>
        <source>czas zatrzymania</source>
        <translation>stop time</translation>
    </message>
    <message>
        <source>droga zatrzymania wózka</source>
        <translation>stopping distance of the trolley</translation>
    </message>
    <message>
        <source>droga zatrzymania ładunku</source>
        <translation>stopping distance of the load</translation>
    </message>
    <message>
        <source>przebieg obejmuje okres po szczycie</source>
        <translation>run covers a period after the peak</translation>
    </message>
    <message>
        <source>najmniejsza wystarczająca liczba kroków</source>
        <translation>smallest sufficient step count</translation>
    </message>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>ponad %1</source>
        <translation>over %1</translation>
    </message>
    <message>
        <source>Potrzeba co najmniej %1 kroków.</source>
        <translation>At least %1 steps are needed.</translation>
    </message>
    <message>
        <source>Nie wystarcza nawet %1 kroków.</source>
        <translation>Even %1 steps are not enough.</translation>
    </message>
    <message>
        <source>Przesuń suwak na pozycję %1 (%2 kroków) lub dalej.</source>
        <translation>Move the slider to position %1 (%2 steps) or further.</translation>
    </message>
    <message>
        <source>Potrzeba więcej niż %1 kroków, ile daje suwak: kolvera-sim --steps %2.</source>
        <translation>More than the slider’s %1 steps are needed: kolvera-sim --steps %2.</translation>
    </message>
    <message>
        <source>%1 zmienia się o %2 % przy kroku dwa razy mniejszym</source>
        <translation>%1 changes by %2 % at half the step</translation>
    </message>
    <message>
        <source>Za krótki przebieg: po największej wartości %1 nie mija okres drgań tłumionych (%2 s), więc nie widać, czy %1 jeszcze nie wzrośnie; współczynników dynamicznych i czasu szczytu nie podano.</source>
        <translation>Run too short: a damped period (%2 s) does not pass after the largest value of %1, so it cannot be seen whether %1 rises further; the dynamic factors and the peak time are not given.</translation>
    </message>
    <message>
        <source>Za krótki przebieg: po największej wartości %1 nie mija okres drgań nietłumionych (%2 s), więc nie widać, czy %1 jeszcze nie wzrośnie; współczynników dynamicznych i czasu szczytu nie podano.</source>
        <translation>Run too short: an undamped period (%2 s) does not pass after the largest value of %1, so it cannot be seen whether %1 rises further; the dynamic factors and the peak time are not given.</translation>
    </message>
    <message>
        <source>Dzielenie przez zero: %1 = 0, a model dzieli przez tę wartość.</source>
        <translation>Division by zero: %1 = 0, and the model divides by this value.</translation>
    </message>
    <message>
        <source>Pierwiastek z liczby ujemnej przy częstości drgań własnych ω0: ujemne %1%2. Masy, momenty bezwładności i sztywność nie mogą być ujemne.</source>
        <translation>Square root of a negative number in the natural frequency ω0: negative %1%2. Masses, moments of inertia and stiffness cannot be negative.</translation>
    </message>
    <message>
        <source>Dzielenie przez zero: zredukowany moment bezwładności po stronie silnika I1 = 0 (momenty bezwładności po tej stronie wału są równe 0).</source>
        <translation>Division by zero: the reduced moment of inertia on the motor side I1 = 0 (the moments of inertia on this side of the shaft are 0).</translation>
    </message>
    <message>
        <source>Dzielenie przez zero: zredukowany moment bezwładności po stronie kół I2 = 0 (masy wózka i kół oraz moment bezwładności sprzęgła 2 są równe 0).</source>
        <translation>Division by zero: the reduced moment of inertia on the wheel side I2 = 0 (the trolley and wheel masses and the inertia of coupling 2 are 0).</translation>
    </message>
    <message>
        <source>Dzielenie przez zero: sztywność wału k = 0 (%1 = 0), więc ω0 = 0 i nie ma kroku całkowania.</source>
        <translation>Division by zero: the shaft stiffness k = 0 (%1 = 0), so ω0 = 0 and there is no integration step.</translation>
    </message>
    <message>
        <source>Okres drgań własnych jest zbyt długi, by wyznaczyć krok całkowania (ω0 = %1 rad/s).</source>
        <translation>The natural period is too long to set the integration step (ω0 = %1 rad/s).</translation>
    </message>
    <message>
        <source>%1: luz nie może być ujemny (pierwiastek z liczby ujemnej na początku przebiegu).</source>
        <translation>%1: the backlash cannot be negative (square root of a negative number at the start of the run).</translation>
    </message>
    <message>
        <source>Pierwiastek z liczby ujemnej na początku rozruchu: moment silnika M1 = %1 N·m i moment bezwładności I1 = %2 kg·m² mają różne znaki.</source>
        <translation>Square root of a negative number at the start of the start-up: the motor torque M1 = %1 N·m and the moment of inertia I1 = %2 kg·m² have opposite signs.</translation>
    </message>
    <message>
        <source>Hamulec opóźnia masę 1 tak samo jak opór jazdy masę 2 (%1 rad/s²): luz nigdy się nie zamyka (dzielenie przez zero).</source>
        <translation>The brake decelerates mass 1 exactly as the travel resistance decelerates mass 2 (%1 rad/s²): the backlash never closes (division by zero).</translation>
    </message>
    <message>
        <source>Hamulec opóźnia masę 1 o %1 rad/s², a opór jazdy opóźnia masę 2 o %2 rad/s², czyli bardziej: luz nie może się zamknąć (pierwiastek z liczby ujemnej). Sprawdź %3 i %4.</source>
        <translation>The brake decelerates mass 1 by %1 rad/s², and the travel resistance decelerates mass 2 by %2 rad/s², that is more: the backlash cannot close (square root of a negative number). Check %3 and %4.</translation>
    </message>
    <message>
        <source>Dzielenie przez zero: masa zredukowana napędu m1 = 0 (momenty bezwładności napędu są równe 0).</source>
        <translation>Division by zero: the reduced mass of the drive m1 = 0 (the drive’s moments of inertia are 0).</translation>
    </message>
    <message>
        <source>Dzielenie przez zero: masa zredukowana ładunku m2 = 0 (%1 i %2 są równe 0).</source>
        <translation>Division by zero: the reduced mass of the load m2 = 0 (%1 and %2 are 0).</translation>
    </message>
    <message>
        <source>Dzielenie przez zero: sztywność liny k = 0 (%1 = 0), więc ω0 = 0 i nie ma kroku całkowania.</source>
        <translation>Division by zero: the rope stiffness k = 0 (%1 = 0), so ω0 = 0 and there is no integration step.</translation>
    </message>
    <message>
        <source>Pierwiastek z liczby ujemnej na początku rozruchu: siła napędowa S1 = %1 N i masa m1 = %2 kg mają różne znaki.</source>
        <translation>Square root of a negative number at the start of the start-up: the driving force S1 = %1 N and the mass m1 = %2 kg have opposite signs.</translation>
    </message>
    <message>
        <source>%1: sprawność nie może przekraczać 1.</source>
        <translation>%1: an efficiency cannot exceed 1.</translation>
    </message>
    <message>
        <source>%1: sprawność musi być większa od 0.</source>
        <translation>%1: an efficiency must be greater than 0.</translation>
    </message>
    <message>
        <source>%1: ta wielkość musi być większa od 0.</source>
        <translation>%1: this quantity must be greater than 0.</translation>
    </message>
    <message>
        <source>%1: ta wielkość nie może być ujemna.</source>
        <translation>%1: this quantity cannot be negative.</translation>
    </message>
    <message>
        <source>%1: hamulec nie hamuje masy 1.</source>
        <translation>%1: the brake does not brake mass 1.</translation>
    </message>
    <message>
        <source>Stopień tłumienia ζ = %1 nie jest mniejszy od 1: model nie drga, nie ma okresu drgań tłumionych, a szczyt nie jest przerzutem drgań.</source>
        <translation>The damping ratio ζ = %1 is not below 1: the model does not vibrate, there is no damped period, and the peak is no overshoot of a vibration.</translation>
    </message>
    <message>
        <source>Krok całkowania dt = 0: czas przebiegu nie płynie, przebiegi stoją w miejscu.</source>
        <translation>The integration step dt = 0: the run’s time stands still, the curves do not move.</translation>
    </message>
    <message>
        <source>Krok całkowania dt = %1 s jest dłuższy niż jedna dziesiąta okresu drgań nietłumionych (%2 s): drgania są próbkowane zbyt rzadko.</source>
        <translation>The integration step dt = %1 s is longer than a tenth of the undamped period (%2 s): the vibration is sampled too sparsely.</translation>
    </message>
    <message>
        <source>Wózek zatrzymuje się po %1 s. Potem model dalej obciąża go stałym momentem oporów jazdy, który w rzeczywistości znika, i pcha go do tyłu: dalsza część przebiegu nie opisuje wózka, a wskaźniki są liczone do chwili zatrzymania.</source>
        <translation>The trolley stops after %1 s. The model then keeps loading it with the constant travel resistance, which in reality vanishes, and drives it backwards: the rest of the run does not describe the trolley, and the figures are taken up to the stop.</translation>
    </message>
    <message>
        <source>Przepełnienie: ω0·dt = %1 nie jest mniejsze niż 2√2 ≈ 2,83, metoda jest niestabilna i przebiegi rosną bez ograniczenia.</source>
        <translation>Overflow: ω0·dt = %1 is not less than 2√2 ≈ 2,83, the method is unstable and the curves grow without bound.</translation>
    </message>
    <message>
        <source>plik jest używany przez inny program</source>
        <translation>the file is in use by another program</translation>
    </message>
    <message>
        <source>nazwa pliku zawiera niedozwolone znaki</source>
        <translation>the file name has characters that are not allowed</translation>
    </message>
    <message>
        <source>współczynniki dynamiczne</source>
        <translation>dynamic factors</translation>
    </message>
    <message>
        <source>Współczynniki dynamiczne w zakresie suwaka</source>
        <translation>Dynamic factors over the slider range</translation>
    </message>
    <message>
        <source>współczynnik [-]</source>
        <translation>factor [-]</translation>
    </message>
    <message>
        <source>współczynnik obciążenia statycznego</source>
        <translation>static load factor</translation>
    </message>
    <message>
        <source>; bez współczynnika (obciążenie ustalone lub statyczne nie jest dodatnie): %1</source>
        <translation>; without a factor (steady or static load not positive): %1</translation>
    </message>
    <message>
        <source>kołysanie ładunku</source>
        <translation>load sway</translation>
    </message>
    <message>
        <source>Kołysanie ładunku w zakresie suwaka</source>
        <translation>Load sway over the slider range</translation>
    </message>
    <message>
        <source>kąt wychylenia [°]</source>
        <translation>sway angle [°]</translation>
    </message>
    <message>
        <source>amplituda wahań resztkowych θ_res</source>
        <translation>residual swing amplitude θ_res</translation>
    </message>
    <message>
        <source>największe wychylenie θ_max w czasie t_a</source>
        <translation>largest angle θ_max during t_a</translation>
    </message>
    <message>
        <source>; bez kołysania (za krótki przebieg lub brak danych): %1</source>
        <translation>; without sway (run too short or no data): %1</translation>
    </message>
    <message>
        <source>Długość liny musi być liczbą dodatnią.</source>
        <translation>The rope length must be a positive number.</translation>
    </message>
    <message>
        <source>Masa podnoszona i masa zblocza razem muszą być liczbą nieujemną.</source>
        <translation>The hoisted mass and the hook block mass together must not be negative.</translation>
    </message>
    <message>
        <source>Lina jest za krótka dla kroku całkowania tego przebiegu: wahania ładunku byłyby liczone metodą niestabilną.</source>
        <translation>The rope is too short for this run&apos;s integration step: the load&apos;s swing would be computed by an unstable method.</translation>
    </message>
    <message>
        <source>długość liny l</source>
        <translation>rope length l</translation>
    </message>
    <message>
        <source>masa ładunku m_L (podnoszona i zblocze)</source>
        <translation>load mass m_L (hoisted and hook block)</translation>
    </message>
    <message>
        <source>okres wahań T_p = 2π√(l/g)</source>
        <translation>swing period T_p = 2π√(l/g)</translation>
    </message>
    <message>
        <source>czas rozruchu t_a</source>
        <translation>start-up time t_a</translation>
    </message>
    <message>
        <source>czas hamowania t_a</source>
        <translation>braking time t_a</translation>
    </message>
    <message>
        <source>przyspieszenie średnie a_śr</source>
        <translation>mean acceleration a_mean</translation>
    </message>
    <message>
        <source>opóźnienie średnie a_śr</source>
        <translation>mean deceleration a_mean</translation>
    </message>
    <message>
        <source>wychylenie quasi-statyczne a_śr/g</source>
        <translation>quasi-static angle a_mean/g</translation>
    </message>
    <message>
        <source>wahania resztkowe ładunku l·sin θ_res</source>
        <translation>residual swing of the load l·sin θ_res</translation>
    </message>
    <message>
        <source>największa siła pozioma liny m_L·g·θ_max</source>
        <translation>largest horizontal rope force m_L·g·θ_max</translation>
    </message>
    <message>
        <source>czas rozruchu bez wahań resztkowych</source>
        <translation>start-up time without residual swing</translation>
    </message>
    <message>
        <source>czas hamowania bez wahań resztkowych</source>
        <translation>braking time without residual swing</translation>
    </message>
    <message>
        <source>przyspieszenie przy tym czasie</source>
        <translation>acceleration for that time</translation>
    </message>
    <message>
        <source>opóźnienie przy tym czasie</source>
        <translation>deceleration for that time</translation>
    </message>
    <message>
        <source>moment napędowy na wale kół (szacunek)</source>
        <translation>driving moment at the wheel shaft (estimate)</translation>
    </message>
    <message>
        <source>moment hamowania na wale kół (szacunek)</source>
        <translation>braking moment at the wheel shaft (estimate)</translation>
    </message>
    <message>
        <source>Za krótki przebieg: wózek nie osiąga prędkości znamionowej w %1 krokach, najdłuższym przebiegu programu.</source>
        <translation>Run too short: the trolley does not reach its rated speed in %1 steps, the program&apos;s longest run.</translation>
    </message>
    <message>
        <source>Za krótki przebieg: wózek nie zatrzymuje się w %1 krokach, najdłuższym przebiegu programu.</source>
        <translation>Run too short: the trolley does not stop in %1 steps, the program&apos;s longest run.</translation>
    </message>
    <message>
        <source>Za krótki przebieg: wózek osiąga prędkość znamionową dopiero po %1 krokach, a przebieg ma ich %2.</source>
        <translation>Run too short: the trolley reaches its rated speed only after %1 steps, and the run has %2.</translation>
    </message>
    <message>
        <source>Za krótki przebieg: wózek zatrzymuje się dopiero po %1 krokach, a przebieg ma ich %2.</source>
        <translation>Run too short: the trolley stops only after %1 steps, and the run has %2.</translation>
    </message>
    <message>
        <source>Obliczenia kołysania przerwał błąd: %1.</source>
        <translation>A fault stopped the sway computation: %1.</translation>
    </message>
    <message>
        <source>Masa podnoszona i masa zblocza są równe 0: na linie nic nie wisi, więc nic się nie kołysze.</source>
        <translation>The hoisted mass and the hook block mass are 0: nothing hangs on the rope, so nothing swings.</translation>
    </message>
    <message>
        <source>Ładunek odchyla się do tyłu, przeciwnie do kierunku jazdy (kąt dodatni).</source>
        <translation>The load swings backwards, against the direction of travel (positive angle).</translation>
    </message>
    <message>
        <source>Ładunek odchyla się do przodu, w kierunku jazdy (kąt ujemny).</source>
        <translation>The load swings forwards, in the direction of travel (negative angle).</translation>
    </message>
    <message>
        <source>Największe wychylenie przekracza 10°: model liniowy (sin θ ≈ θ) jest przy takim kącie niedokładny.</source>
        <translation>The largest angle exceeds 10°: the linear model (sin θ ≈ θ) is inaccurate at such an angle.</translation>
    </message>
    <message>
        <source>Przy stałym przyspieszeniu a amplituda wahań resztkowych wynosi (2a/g)·|sin(π·t_a/T_p)|: znika, gdy czas t_a jest wielokrotnością okresu T_p.</source>
        <translation>With a constant acceleration a the residual swing amplitude is (2a/g)·|sin(π·t_a/T_p)|: it vanishes when the time t_a is a multiple of the period T_p.</translation>
    </message>
    <message>
        <source>Moment napędowy to szacunek dla bryły sztywnej (bez drgań wału i wahań ładunku): M2 + (I1 + I2 + m_L·r²)·a/r; w tym przebiegu M1 = %1 Nm.</source>
        <translation>The driving moment is a rigid-body estimate (no shaft vibration, no swing of the load): M2 + (I1 + I2 + m_L·r²)·a/r; in this run M1 = %1 Nm.</translation>
    </message>
    <message>
        <source>Moment hamowania to szacunek dla bryły sztywnej (bez drgań wału i wahań ładunku): (I1 + I2 + m_L·r²)·a/r − M2; w tym przebiegu M1 = %1 Nm.</source>
        <translation>The braking moment is a rigid-body estimate (no shaft vibration, no swing of the load): (I1 + I2 + m_L·r²)·a/r − M2; in this run M1 = %1 Nm.</translation>
    </message>
    <message>
        <source>Szacunek jest ujemny: sam opór jazdy zatrzymuje wózek szybciej, więc przy tym czasie hamowania napęd musiałby jeszcze ciągnąć.</source>
        <translation>The estimate is negative: the travel resistance alone stops the trolley sooner, so for this braking time the drive would still have to pull.</translation>
    </message>
    <message>
        <source>Kołysanie ładunku przy hamowaniu</source>
        <translation>Load sway in braking</translation>
    </message>
    <message>
        <source>Kołysanie ładunku przy rozruchu</source>
        <translation>Load sway in start-up</translation>
    </message>
    <message>
        <source>θ [°] w przebiegu</source>
        <translation>θ [°] in the run</translation>
    </message>
    <message>
        <source>θ [°] wahania swobodne po t_a</source>
        <translation>θ [°] free swing after t_a</translation>
    </message>
    <message>
        <source>Długość liny [m]</source>
        <translation>Rope length [m]</translation>
    </message>
    <message>
        <source>Kołysanie ładunku liczy się dla mechanizmu jazdy.</source>
        <translation>The load&apos;s sway is computed for the travel mechanism.</translation>
    </message>
    <message>
        <source>bez biegu pełzającego lub ładunek można podnosić od pełnej prędkości</source>
        <translation>no creep speed, or the load may be lifted at full speed</translation>
    </message>
    <message>
        <source>bieg pełzający do wyboru</source>
        <translation>creep speed selectable</translation>
    </message>
    <message>
        <source>bieg pełzający utrzymywany do oderwania ładunku</source>
        <translation>creep speed held until the load lifts off</translation>
    </message>
    <message>
        <source>płynna regulacja prędkości</source>
        <translation>stepless speed control</translation>
    </message>
    <message>
        <source>prędkość przy oderwaniu ładunku sprowadzana do zera</source>
        <translation>the speed at lift-off is controlled to zero</translation>
    </message>
    <message>
        <source>φ2 według normy = %1 (%2, v_h = %3 m/s)</source>
        <translation>φ2 by the standard = %1 (%2, v_h = %3 m/s)</translation>
    </message>
    <message>
        <source>%1: β2 = %2 s/m, φ2,min = %3</source>
        <translation>%1: β2 = %2 s/m, φ2,min = %3</translation>
    </message>
    <message>
        <source>pokrywa</source>
        <translation>covers</translation>
    </message>
    <message>
        <source>nie pokrywa</source>
        <translation>does not cover</translation>
    </message>
    <message>
        <source>klasa podnoszenia, klasa napędu (EN 13001-2)</source>
        <translation>hoisting class, drive class (EN 13001-2)</translation>
    </message>
    <message>
        <source>prędkość podnoszenia haka v_h,max</source>
        <translation>hook hoisting speed v_h,max</translation>
    </message>
    <message>
        <source>charakterystyczna prędkość podnoszenia v_h</source>
        <translation>characteristic hoisting speed v_h</translation>
    </message>
    <message>
        <source>φ2 (norma)</source>
        <translation>φ2 (standard)</translation>
    </message>
    <message>
        <source>φ2 (symulacja)</source>
        <translation>φ2 (simulation)</translation>
    </message>
    <message>
        <source>φ2 (oszacowanie 1 + v·√(k·m2)/S2)</source>
        <translation>φ2 (estimate 1 + v·√(k·m2)/S2)</translation>
    </message>
    <message>
        <source>φ2 normy wobec symulacji</source>
        <translation>standard&apos;s φ2 against the simulation</translation>
    </message>
    <message>
        <source>zapas φ2 normy (φ2 norma / φ2 symulacja − 1)</source>
        <translation>margin of the standard&apos;s φ2 (φ2 standard / φ2 simulation − 1)</translation>
    </message>
    <message>
        <source>brak prędkości pełzającej v_h,CS</source>
        <translation>no creep speed v_h,CS</translation>
    </message>
    <message>
        <source>Klasa napędu %1 wymaga prędkości pełzającej v_h,CS: podaj ją w m/s, a φ2 według normy zostanie obliczony.</source>
        <translation>Drive class %1 needs the creep speed v_h,CS: enter it in m/s and the standard&apos;s φ2 will be computed.</translation>
    </message>
    <message>
        <source>Nie można obliczyć φ2 według normy: %1.</source>
        <translation>The standard&apos;s φ2 cannot be computed: %1.</translation>
    </message>
    <message>
        <source>%1; φ2 z symulacji nie jest znany: za krótki przebieg, po największej sile w linie nie mija okres drgań, więc nie widać, czy siła jeszcze nie wzrośnie.</source>
        <translation>%1; the simulated φ2 is not known: the run is too short, a vibration period does not pass after the largest rope force, so it cannot be seen whether the force rises further.</translation>
    </message>
    <message>
        <source>%1; φ2 z symulacji nie jest znany: %2.</source>
        <translation>%1; the simulated φ2 is not known: %2.</translation>
    </message>
    <message>
        <source>%1; φ2 z symulacji nie jest znany: ciężar S2 nie jest dodatni.</source>
        <translation>%1; the simulated φ2 is not known: the weight S2 is not positive.</translation>
    </message>
    <message>
        <source>%1 pokrywa obliczony %2 (zapas %3 %).</source>
        <translation>%1 covers the computed %2 (margin %3 %).</translation>
    </message>
    <message>
        <source>%1 nie pokrywa obliczonego %2: przyjęte obciążenie obliczeniowe jest za małe o %3 %.</source>
        <translation>%1 does not cover the computed %2: the design load taken is %3 % too small.</translation>
    </message>
    <message>
        <source>Lina bez tłumienia napinana przy pełnej prędkości, gdy ładunek leży, a napęd nie ustępuje, dałaby φ2 = 1 + v·√(k·m2)/S2 = %1; od wyniku symulacji różni go luz liny, tłumienie i podatność napędu.</source>
        <translation>An undamped rope taken up at full speed with the load resting and an unyielding drive would give φ2 = 1 + v·√(k·m2)/S2 = %1; the slack, the damping and the drive&apos;s own give set it apart from the simulation.</translation>
    </message>
    <message>
        <source>dobrze</source>
        <translation>correct</translation>
    </message>
    <message>
        <source>źle</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>odpowiedzi należą do zestawu %1, a klucz do zestawu %2: to pliki dwóch różnych zestawów</source>
        <translation>the answers belong to set %1 and the key to set %2: these are files of two different sets</translation>
    </message>
    <message>
        <source>brak identyfikatora studenta</source>
        <translation>no student ID</translation>
    </message>
    <message>
        <source>studenta %1 nie ma w kluczu</source>
        <translation>student %1 is not in the key</translation>
    </message>
    <message>
        <source>scenariusza %1 nie ma w kluczu studenta %2</source>
        <translation>scenario %1 is not in the key of student %2</translation>
    </message>
    <message>
        <source>wielkości %1 nie ma w kluczu (student %2, scenariusz %3)</source>
        <translation>figure %1 is not in the key (student %2, scenario %3)</translation>
    </message>
    <message>
        <source>ten wiersz powtarza wiersz %1 (ten sam student, scenariusz i wielkość)</source>
        <translation>this row repeats row %1 (the same student, scenario and figure)</translation>
    </message>
    <message>
        <source>liczba kroków %1 różni się od liczby kroków klucza (%2)</source>
        <translation>the step count %1 differs from the key&apos;s (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>przebieg nie obejmuje okresu drgań po szczycie w %1 krokach</source>
        <translation>the run does not cover a vibration period after its peak in %1 steps</translation>
    </message>
    <message>
        <source>brak wielkości „%1”</source>
        <translation>no figure “%1”</translation>
    </message>
    <message>
        <source>rozruch</source>
        <translation>start-up</translation>
    </message>
    <message>
        <source>hamowanie</source>
        <translation>braking</translation>
    </message>
    <message>
        <source>hamowanie-podnoszenie</source>
        <translation>braking-lifting</translation>
    </message>
    <message>
        <source>hamowanie-opuszczanie</source>
        <translation>braking-lowering</translation>
    </message>
    <message>
        <source>temat zadania nr %1</source>
        <translation>task topic no. %1</translation>
    </message>
    <message>
        <source>plik „%1”, wiersz %2</source>
        <translation>file “%1”, line %2</translation>
    </message>
    <message>
        <source> („%1”)</source>
        <translation> (“%1”)</translation>
    </message>
    <message>
        <source>Rekord bazowy nie ma wartości każdego pola.</source>
        <translation>The base record does not have a value for every field.</translation>
    </message>
    <message>
        <source>Pole „%1” rekordu bazowego: %2 nie jest liczbą.</source>
        <translation>Field “%1” of the base record: %2 is not a number.</translation>
    </message>
    <message>
        <source>Rozrzut musi wynosić od %1 do %2 % (podano %3 %).</source>
        <translation>The spread must be from %1 to %2 % (%3 % given).</translation>
    </message>
    <message>
        <source>Podaj ziarno kursu (dowolny tekst, np. rok i grupę).</source>
        <translation>Give the course seed (any text, e.g. the year and the group).</translation>
    </message>
    <message>
        <source>Zestaw nie ma żadnego studenta.</source>
        <translation>The set has no student.</translation>
    </message>
    <message>
        <source>Zestaw może mieć najwyżej %1 studentów.</source>
        <translation>A set may have at most %1 students.</translation>
    </message>
    <message>
        <source>Student bez identyfikatora.</source>
        <translation>A student without an ID.</translation>
    </message>
    <message>
        <source>Identyfikator %1 powtarza się.</source>
        <translation>The ID %1 is given twice.</translation>
    </message>
    <message>
        <source>Liczba kroków musi wynosić od 1 do %1 (podano %2).</source>
        <translation>The step count must be from 1 to %1 (%2 given).</translation>
    </message>
    <message>
        <source>Tolerancja musi wynosić od 0 do %1 % (podano %2 %).</source>
        <translation>The tolerance must be from 0 to %1 % (%2 % given).</translation>
    </message>
    <message>
        <source>Nieznana wielkość %1 (znane: %2).</source>
        <translation>Unknown figure %1 (known: %2).</translation>
    </message>
    <message>
        <source>Tolerancja wielkości %1 musi wynosić od 0 do %2 % (podano %3 %).</source>
        <translation>The tolerance of figure %1 must be from 0 to %2 % (%3 % given).</translation>
    </message>
    <message>
        <source>Nieznane pole do losowania.</source>
        <translation>An unknown field to vary.</translation>
    </message>
    <message>
        <source>Pole „%1” podano dwa razy.</source>
        <translation>Field “%1” is given twice.</translation>
    </message>
    <message>
        <source>dane takie same jak innego studenta</source>
        <translation>the same data as another student&apos;s</translation>
    </message>
    <message>
        <source>Dla „%1” żadne z %2 losowań nie dało danych, które można zadać przy %3 krokach (ostatnio: %4). Zwiększ rozrzut, losuj więcej pól albo podaj większą liczbę kroków.</source>
        <translation>For “%1” none of %2 draws gave data that can be set at %3 steps (last: %4). Widen the spread, vary more fields or give a larger step count.</translation>
    </message>
    <message>
        <source>Dane „%1” nie dają wszystkich wielkości klucza przy %2 krokach.</source>
        <translation>The data of “%1” do not give every figure of the key at %2 steps.</translation>
    </message>
    <message>
        <source>brak kodu zestawu: pierwszy wiersz pliku zestawu to „zestaw;KOD” (plik nie pochodzi z zestawu Kolvery albo usunięto ten wiersz)</source>
        <translation>no set code: the first line of a set&apos;s file is “zestaw;CODE” (the file is not from a Kolvera set, or that line was removed)</translation>
    </message>
    <message>
        <source>Brak wiersza nagłówka pod wierszem zestawu.</source>
        <translation>No header line below the set&apos;s line.</translation>
    </message>
    <message>
        <source>brak kolumny %1 (nagłówek to %2)</source>
        <translation>no column %1 (the header is %2)</translation>
    </message>
    <message>
        <source>%1 nie jest liczbą</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>%1 nie jest liczbą całkowitą od %2 do %3</source>
        <translation>%1 is not a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>pusta komórka</source>
        <translation>empty cell</translation>
    </message>
    <message>
        <source>tolerancja musi wynosić od 0 do 100 %</source>
        <translation>the tolerance must be from 0 to 100 %</translation>
    </message>
    <message>
        <source>Klucz nie zawiera żadnej wielkości.</source>
        <translation>The key holds no figure.</translation>
    </message>
    <message>
        <source>Lista studentów jest za duża (ponad 10 MB).</source>
        <translation>The student list is too large (over 10 MB).</translation>
    </message>
    <message>
        <source>brak identyfikatora studenta (pierwsza komórka wiersza jest pusta)</source>
        <translation>no student ID (the line&apos;s first cell is empty)</translation>
    </message>
    <message>
        <source>identyfikator studenta zawiera znak sterujący</source>
        <translation>the student ID holds a control character</translation>
    </message>
    <message>
        <source>identyfikator %1 jest za długi (najwyżej %2 znaków)</source>
        <translation>the ID %1 is too long (at most %2 characters)</translation>
    </message>
    <message>
        <source>identyfikator %1 powtarza się (pierwszy raz w wierszu %2)</source>
        <translation>the ID %1 is given twice (first on line %2)</translation>
    </message>
    <message>
        <source>za dużo studentów (zestaw ma najwyżej %1)</source>
        <translation>too many students (a set has at most %1)</translation>
    </message>
    <message>
        <source>Lista studentów nie zawiera żadnego studenta.</source>
        <translation>The student list holds no student.</translation>
    </message>
    <message>
        <source>Pola „%1” o wartości %2 nie można losować: w przedziale ±%3 % nie ma wartości, jaką to pole może mieć (sprawność od 0,01 do 0,99, przełożenie wielokrążka co najmniej 1).</source>
        <translation>Field “%1” of value %2 cannot be varied: within ±%3 % there is no value the field may have (an efficiency from 0,01 to 0,99, a pulley ratio of at least 1).</translation>
    </message>
    <message>
        <source>za dużo komórek w wierszu (najwyżej %1)</source>
        <translation>too many cells in the line (at most %1)</translation>
    </message>
    <message>
        <source>Plik „%1” jest za duży (ponad 10 MB).</source>
        <translation>The file “%1” is too large (over 10 MB).</translation>
    </message>
    <message>
        <source>Nie można utworzyć folderu „%1”: %2</source>
        <translation>Cannot make the folder “%1”: %2</translation>
    </message>
    <message>
        <source>%1; φ2 z symulacji daje tylko rozruch podnoszenia, w którym ładunek odrywa się od podłoża.</source>
        <translation>%1; only the hoisting start-up, in which the load is lifted off the ground, gives a simulated φ2.</translation>
    </message>
    <message>
        <source>φ2 według normy i z symulacji</source>
        <translation>φ2 of the standard and of the simulation</translation>
    </message>
    <message>
        <source>Współczynnik φ2 w zakresie suwaka</source>
        <translation>The factor φ2 over the slider&apos;s range</translation>
    </message>
    <message>
        <source>φ2 [-]</source>
        <translation>φ2 [-]</translation>
    </message>
    <message>
        <source>φ2 według normy (EN 13001-2)</source>
        <translation>φ2 of the standard (EN 13001-2)</translation>
    </message>
    <message>
        <source>φ2 z symulacji rozruchu</source>
        <translation>φ2 of the start-up&apos;s simulation</translation>
    </message>
    <message>
        <source>; bez φ2 (z symulacji tylko rozruch obejmujący dynamikę, a norma w klasach HD2 i HD3 potrzebuje prędkości pełzającej): %1</source>
        <translation>; without φ2 (the simulation gives it only for a start-up that covers its dynamics, and the standard needs the creep speed in classes HD2 and HD3): %1</translation>
    </message>
    <message>
        <source>Klasa napędu %1 wymaga prędkości pełzającej v_h,CS dla φ2 według normy w kluczu.</source>
        <translation>Drive class %1 needs the creep speed v_h,CS for the standard’s φ2 in the key.</translation>
    </message>
    <message>
        <source>Prędkość pełzająca v_h,CS musi być liczbą dodatnią i podaje się ją tylko dla klas napędu HD2 i HD3 (podano %1 m/s przy %2).</source>
        <translation>The creep speed v_h,CS must be a positive number and is given only for drive classes HD2 and HD3 (given %1 m/s with %2).</translation>
    </message>
    <message>
        <source>krok względny ω0·dt</source>
        <translation>relative step ω0·dt</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Obliczenia mechanizmu jazdy</source>
        <translation>Travel mechanism calculations</translation>
    </message>
    <message>
        <source>Obliczenia mechanizmu podnoszenia</source>
        <translation>Hoisting mechanism calculations</translation>
    </message>
    <message>
        <source>Nie można zapisać raportu jako PDF</source>
        <translation>Cannot write the report as PDF</translation>
    </message>
    <message>
        <source>Strona %1 z %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Raport sporządzony %1, godz. %2</source>
        <translation>Report made on %1 at %2</translation>
    </message>
    <message>
        <source>Dane wejściowe</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Źródło danych: %1</source>
        <translation>Data source: %1</translation>
    </message>
    <message>
        <source>Liczba kroków symulacji: %1</source>
        <translation>Simulation steps: %1</translation>
    </message>
    <message>
        <source>Lp.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Wielkość</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Wartość</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Kolvera 1.0 — %1 — %2</source>
        <translation>Kolvera 1.0 — %1 — %2</translation>
    </message>
    <message>
        <source>Obliczenia tego wykresu przerwał błąd: %1</source>
        <translation>A fault interrupted the computation of this chart: %1</translation>
    </message>
    <message>
        <source>Współczynniki równań ruchu</source>
        <translation>Equation of motion coefficients</translation>
    </message>
    <message>
        <source>Ekstrema wykresów</source>
        <translation>Chart extremes</translation>
    </message>
    <message>
        <source>Wskaźniki dynamiczne</source>
        <translation>Dynamic indicators</translation>
    </message>
    <message>
        <source>Jednostka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Skalowania nie wykonano: %1. Pierwsza seria jest narysowana bez skalowania.</source>
        <translation>No scaling was done: %1. The first series is drawn unscaled.</translation>
    </message>
    <message>
        <source>temat zadania nr %1</source>
        <translation>topic no. %1</translation>
    </message>
    <message>
        <source>plik „%1”</source>
        <translation>file “%1”</translation>
    </message>
    <message>
        <source>dane z klawiatury</source>
        <translation>data typed in</translation>
    </message>
    <message>
        <source>%1 — klucz odpowiedzi: wskaźniki dynamiczne</source>
        <translation>%1 — answer key: dynamic indicators</translation>
    </message>
    <message>
        <source>Liczba kroków symulacji: %1. Sporządzono %2, godz. %3.</source>
        <translation>Simulation steps: %1. Made on %2 at %3.</translation>
    </message>
    <message>
        <source>Dane</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Wykres</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>wsp. dynamiczny</source>
        <translation>dyn. factor</translation>
    </message>
    <message>
        <source>okres [s]</source>
        <translation>period [s]</translation>
    </message>
    <message>
        <source>błąd obliczeń</source>
        <translation>computation fault</translation>
    </message>
    <message>
        <source>Kolvera 1.0 — raport</source>
        <translation>Kolvera 1.0 — report</translation>
    </message>
    <message>
        <source>Liczba kroków symulacji: co najmniej %1, przy każdym wykresie tyle, ile potrzeba, by przebieg objął jego dynamikę</source>
        <translation>Simulation steps: at least %1, for each chart as many as its run needs to cover its dynamics</translation>
    </message>
    <message>
        <source>Liczba kroków: %1</source>
        <translation>Steps: %1</translation>
    </message>
    <message>
        <source>Liczba kroków symulacji: w każdym wierszu najmniejsza (co najmniej %1), przy której przebieg obejmuje dynamikę. Sporządzono %2, godz. %3.</source>
        <translation>Simulation steps: in each row the smallest (at least %1) at which the run covers its dynamics. Made on %2 at %3.</translation>
    </message>
    <message>
        <source>kroki</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>ocena</source>
        <translation>verdict</translation>
    </message>
    <message>
        <source>W nawiasie przy ocenie „za krótki przebieg”: najmniejsza liczba kroków, przy której przebieg obejmuje dynamikę (kolvera-sim --steps auto).</source>
        <translation>In brackets after the verdict “run too short”: the smallest step count at which the run covers its dynamics (kolvera-sim --steps auto).</translation>
    </message>
    <message>
        <source>Kołysanie ładunku — %1</source>
        <translation>Load sway — %1</translation>
    </message>
    <message>
        <source>Obliczenia tego wykresu przerwał błąd: nie ma kołysania ładunku.</source>
        <translation>A fault stopped this chart&apos;s computation: there is no load sway.</translation>
    </message>
    <message>
        <source>φ2 normy</source>
        <translation>φ2 standard</translation>
    </message>
    <message>
        <source>φ2 symulacji</source>
        <translation>φ2 simulated</translation>
    </message>
    <message>
        <source>φ2 oszacowanie</source>
        <translation>φ2 estimate</translation>
    </message>
    <message>
        <source>zapas [%]</source>
        <translation>margin [%]</translation>
    </message>
    <message>
        <source>Współczynnik φ2 według normy EN 13001-2 (%1) a φ2 z symulacji rozruchu</source>
        <translation>The factor φ2 of EN 13001-2 (%1) against φ2 of the start-up&apos;s simulation</translation>
    </message>
    <message>
        <source>φ2 normy = φ2,min + β2·v_h; φ2 symulacji = największa siła w linie rozruchu / S2, tylko z przebiegu obejmującego dynamikę; oszacowanie = 1 + v·√(k·m2)/S2; zapas = φ2 normy / φ2 symulacji − 1.</source>
        <translation>standard φ2 = φ2,min + β2·v_h; simulated φ2 = the largest rope force of the start-up / S2, only from a run that covers its dynamics; estimate = 1 + v·√(k·m2)/S2; margin = standard φ2 / simulated φ2 − 1.</translation>
    </message>
    <message>
        <source>v_h [m/s]</source>
        <translation>v_h [m/s]</translation>
    </message>
    <message>
        <source>Współczynnik φ2 według normy — %1</source>
        <translation>The factor φ2 of the standard — %1</translation>
    </message>
    <message>
        <source>Obliczenia tego wykresu przerwał błąd: nie ma φ2 z symulacji.</source>
        <translation>A fault ended the computation of this chart: there is no simulated φ2.</translation>
    </message>
    <message>
        <source>Klasy podnoszenia (EN 13001-2): φ2 = φ2,min + β2·v_h</source>
        <translation>Hoisting classes (EN 13001-2): φ2 = φ2,min + β2·v_h</translation>
    </message>
    <message>
        <source>klasa</source>
        <translation>class</translation>
    </message>
    <message>
        <source>Klasa napędu %1</source>
        <translation>Hoist drive class %1</translation>
    </message>
    <message>
        <source>β2 [s/m]</source>
        <translation>β2 [s/m]</translation>
    </message>
    <message>
        <source>φ2,min</source>
        <translation>φ2,min</translation>
    </message>
</context>
<context>
    <name>ResultFiles</name>
    <message>
        <source>Arkusz kalkulacyjny CSV (*.csv)</source>
        <translation>CSV spreadsheet (*.csv)</translation>
    </message>
    <message>
        <source>Obraz PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Rysunek SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Zapisz dane</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>Zapisz wykres</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>Zapisz raport</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Zapisz badanie</source>
        <translation>Save study</translation>
    </message>
    <message>
        <source>wykres.png</source>
        <translation>chart.png</translation>
    </message>
    <message>
        <source>raport.pdf</source>
        <translation>report.pdf</translation>
    </message>
    <message>
        <source>badanie.csv</source>
        <translation>study.csv</translation>
    </message>
    <message>
        <source>przebieg.csv</source>
        <translation>run.csv</translation>
    </message>
</context>
<context>
    <name>ResultsChart</name>
    <message>
        <source>wartość ustalona</source>
        <translation>steady value</translation>
    </message>
    <message>
        <source>Czas [s]</source>
        <translation>Time [s]</translation>
    </message>
    <message>
        <source>Wykres momentow i predkosci przy ...</source>
        <translation>Torques and speeds at ...</translation>
    </message>
</context>
<context>
    <name>StudyChart</name>
    <message>
        <source>wartość ustawiona</source>
        <translation>value set</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>SwayChart</name>
    <message>
        <source>kąt wychylenia θ [°]</source>
        <translation>sway angle θ [°]</translation>
    </message>
    <message>
        <source>koniec hamowania t_a</source>
        <translation>end of braking t_a</translation>
    </message>
    <message>
        <source>koniec rozruchu t_a</source>
        <translation>end of start-up t_a</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Wykresy wielkości dynamicznych</source>
        <translation>Charts of dynamic quantities</translation>
    </message>
    <message>
        <source>&amp;Plik</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Kopiuj wykres</source>
        <translation>Co&amp;py chart</translation>
    </message>
    <message>
        <source>Zapisz &amp;dane...</source>
        <translation>Save &amp;data...</translation>
    </message>
    <message>
        <source>Zapisz &amp;wykres...</source>
        <translation>Save c&amp;hart...</translation>
    </message>
    <message>
        <source>Zapisz &amp;raport...</source>
        <translation>Save &amp;report...</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Analiza</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>&amp;Zmiana parametru...</source>
        <translation>Change &amp;parameter...</translation>
    </message>
    <message>
        <source>&amp;Wskaźniki dynamiczne...</source>
        <translation>&amp;Dynamic indicators...</translation>
    </message>
    <message>
        <source>Rodzaj wykresu</source>
        <translation>Chart type</translation>
    </message>
    <message>
        <source>Serie danych</source>
        <translation>Data series</translation>
    </message>
    <message>
        <source>Wspolczynniki równań ruchu</source>
        <translation>Equation coefficients</translation>
    </message>
    <message>
        <source>Ekstrema wykresów</source>
        <translation>Chart extremes</translation>
    </message>
    <message>
        <source>Czas symulacji</source>
        <translation>Simulation time</translation>
    </message>
    <message>
        <source>Skalowanie wykresów</source>
        <translation>Scaled charts</translation>
    </message>
    <message>
        <source>krótki</source>
        <translation>short</translation>
    </message>
    <message>
        <source>długi</source>
        <translation>long</translation>
    </message>
    <message>
        <source>Kolor tła</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Wybierz kolor tła</source>
        <translation>Choose background colour</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Kolor serii</source>
        <translation>Series colour</translation>
    </message>
    <message>
        <source>pierwszej</source>
        <translation>first</translation>
    </message>
    <message>
        <source>drugiej</source>
        <translation>second</translation>
    </message>
    <message>
        <source>trzeciej</source>
        <translation>third</translation>
    </message>
    <message>
        <source>Kopiuj wykres</source>
        <translation>Copy chart</translation>
    </message>
    <message>
        <source>Ustawienia drukarki</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Drukowanie wykresu</source>
        <translation>Print chart</translation>
    </message>
    <message>
        <source>W&amp;skaźniki dynamiczne...</source>
        <translation>D&amp;ynamic indicators...</translation>
    </message>
    <message>
        <source>Siła w linie S</source>
        <translation>Rope force S</translation>
    </message>
    <message>
        <source>Prędkość liniowa v1 masy m1</source>
        <translation>Linear speed v1 of mass m1</translation>
    </message>
    <message>
        <source>Prędkość liniowa v2 masy m2</source>
        <translation>Linear speed v2 of mass m2</translation>
    </message>
    <message>
        <source>Moment na wale pędnianym</source>
        <translation>Torque on the drive shaft</translation>
    </message>
    <message>
        <source>Prędkość kątowa om1 masy m1</source>
        <translation>Angular speed om1 of mass m1</translation>
    </message>
    <message>
        <source>Prędkość kątowa om2 masy m2</source>
        <translation>Angular speed om2 of mass m2</translation>
    </message>
    <message>
        <source>Wykres bez serii.</source>
        <translation>Chart without series.</translation>
    </message>
    <message>
        <source>Serie: %1.</source>
        <translation>Series: %1.</translation>
    </message>
    <message>
        <source> Ekstrema: %1.</source>
        <translation> Extremes: %1.</translation>
    </message>
    <message>
        <source>%1, %2 kroków</source>
        <translation>%1, %2 steps</translation>
    </message>
    <message>
        <source>Okno wykresów nie pokazało jeszcze żadnego przebiegu.</source>
        <translation>The charts window has not shown a run yet.</translation>
    </message>
    <message>
        <source>Obliczenia przebiegu przerwał błąd: nie ma wskaźników dynamicznych.</source>
        <translation>A fault interrupted the run: there are no dynamic indicators.</translation>
    </message>
    <message>
        <source>&amp;Kołysanie ładunku...</source>
        <translation>Load &amp;sway...</translation>
    </message>
    <message>
        <source>K&amp;ołysanie ładunku...</source>
        <translation>L&amp;oad sway...</translation>
    </message>
    <message>
        <source>Obliczenia przebiegu przerwał błąd: nie ma kołysania ładunku.</source>
        <translation>A fault stopped the run&apos;s computation: there is no load sway.</translation>
    </message>
    <message>
        <source>Chwilę zatrzymania wózka zaznacza na wykresie okna wyników szara pionowa linia kreska-kropka.</source>
        <translation>The grey dash-dot vertical line on the results window&apos;s chart marks the instant the trolley stops.</translation>
    </message>
</context>
<context>
    <name>kolvera::ui::DynamicsWindow</name>
    <message>
        <source>Wskaźniki dynamiczne</source>
        <translation>Dynamic indicators</translation>
    </message>
    <message>
        <source>Przebieg</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Tabela wskaźników dynamicznych</source>
        <translation>Table of dynamic indicators</translation>
    </message>
    <message>
        <source>Wielkość</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Wartość</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Jednostka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Ocena kroku całkowania</source>
        <translation>Integration step assessment</translation>
    </message>
    <message>
        <source>&amp;Kopiuj</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Kopiuj tabelę do schowka</source>
        <translation>Copy the table to the clipboard</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Zamknij okno wskaźników</source>
        <translation>Close the indicators window</translation>
    </message>
    <message>
        <source>Jak wydłużyć przebieg</source>
        <translation>How to lengthen the run</translation>
    </message>
    <message>
        <source>Uwagi o danych i przebiegu</source>
        <translation>Notes on the data and the run</translation>
    </message>
    <message>
        <source>Przesuń suwak okna wyników na pozycję, przy której przebieg pokazuje swoją dynamikę</source>
        <translation>Move the results window&apos;s slider to the position at which the run shows its dynamics</translation>
    </message>
    <message>
        <source>Ustawia suwak liczby kroków w oknie wyników; przebieg liczy się od nowa jak po przesunięciu suwaka</source>
        <translation>Sets the step-count slider of the results window; the run is computed again as after moving the slider</translation>
    </message>
    <message>
        <source>Przesuń &amp;suwak na pozycję %1</source>
        <translation>Move the &amp;slider to position %1</translation>
    </message>
    <message>
        <source>Współczynnik φ2 według normy (EN 13001-2)</source>
        <translation>The factor φ2 of the standard (EN 13001-2)</translation>
    </message>
    <message>
        <source>Klasa &amp;podnoszenia:</source>
        <translation>&amp;Hoisting class:</translation>
    </message>
    <message>
        <source>HC1 do HC4: im sztywniejsza suwnica i jej podparcie, tym wyższa klasa</source>
        <translation>HC1 to HC4: the stiffer the crane and its supports, the higher the class</translation>
    </message>
    <message>
        <source>Klasa &amp;napędu:</source>
        <translation>Hoist &amp;drive class:</translation>
    </message>
    <message>
        <source>Jak napęd odrywa ładunek od podłoża</source>
        <translation>How the drive lifts the load off the ground</translation>
    </message>
    <message>
        <source>Prędkość pełzająca v_h,&amp;CS [m/s]:</source>
        <translation>&amp;Creep speed v_h,CS [m/s]:</translation>
    </message>
    <message>
        <source>Prędkość pełzająca haka v_h,CS w metrach na sekundę</source>
        <translation>The hook&apos;s creep speed v_h,CS in metres per second</translation>
    </message>
    <message>
        <source>Prędkość haka na biegu pełzającym, z przecinkiem dziesiętnym, np. 0,05</source>
        <translation>The hook&apos;s speed at creep speed, with a decimal comma, e.g. 0,05</translation>
    </message>
    <message>
        <source>Prędkość pełzająca musi być liczbą dodatnią (z przecinkiem dziesiętnym), np. 0,05.</source>
        <translation>The creep speed must be a positive number (with a decimal comma), e.g. 0,05.</translation>
    </message>
    <message>
        <source>Ocena φ2 według normy</source>
        <translation>The verdict on φ2 of the standard</translation>
    </message>
    <message>
        <source>Na wykresie okna wyników zaznaczone są szczyt pierwszej serii i jej wartość ustalona, na krzywej tak, jak jest narysowana (także skalowanej); wartości pod kursorem są w jednostkach serii.</source>
        <translation>The results chart marks the peak of the first series and its steady value on the curve as it is drawn (scaled too); the values under the mouse are in the series&apos; own units.</translation>
    </message>
    <message>
        <source>Kopiuje jako tekst nagłówek, ocenę kroku i tabelę: nazwa, wartość i jednostka rozdzielone tabulatorem</source>
        <translation>Copies the heading, the step verdict and the table as text: name, value and unit separated by tabs</translation>
    </message>
</context>
<context>
    <name>kolvera::ui::SwayWindow</name>
    <message>
        <source>Kołysanie ładunku</source>
        <translation>Load sway</translation>
    </message>
    <message>
        <source>Przebieg</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Długość &amp;liny [m]:</source>
        <translation>Rope &amp;length [m]:</translation>
    </message>
    <message>
        <source>Długość liny [m]</source>
        <translation>Rope length [m]</translation>
    </message>
    <message>
        <source>Długość liny, na której ładunek wisi pod wózkiem, w metrach</source>
        <translation>Length of the rope the load hangs on under the trolley, in metres</translation>
    </message>
    <message>
        <source>Błąd długości liny</source>
        <translation>Rope length error</translation>
    </message>
    <message>
        <source>Tabela kołysania ładunku</source>
        <translation>Load sway table</translation>
    </message>
    <message>
        <source>Wielkość</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Wartość</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Jednostka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Uwagi o kołysaniu</source>
        <translation>Notes on the sway</translation>
    </message>
    <message>
        <source>Wykres kąta wychylenia ładunku</source>
        <translation>Chart of the load&apos;s sway angle</translation>
    </message>
    <message>
        <source>Kopiuj wykres</source>
        <translation>Copy chart</translation>
    </message>
    <message>
        <source>Zapisz wykres...</source>
        <translation>Save chart...</translation>
    </message>
    <message>
        <source>&amp;Kopiuj</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Kopiuj tabelę do schowka</source>
        <translation>Copy the table to the clipboard</translation>
    </message>
    <message>
        <source>Kopiuje tabelę jako tekst: nazwa, wartość i jednostka rozdzielone tabulatorem</source>
        <translation>Copies the table as text: name, value and unit separated by tabs</translation>
    </message>
    <message>
        <source>Zapisz &amp;wykres...</source>
        <translation>Save c&amp;hart...</translation>
    </message>
    <message>
        <source>Zapisz wykres kołysania do pliku</source>
        <translation>Save the sway chart to a file</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Zamknij okno kołysania ładunku</source>
        <translation>Close the load sway window</translation>
    </message>
    <message>
        <source>Podaj liczbę dodatnią, np. 10 lub 7,5.</source>
        <translation>Give a positive number, e.g. 10 or 7,5.</translation>
    </message>
    <message>
        <source>To więcej niż %1 kroków suwaka: policz przebieg poleceniem kolvera-sim --steps %2 --rope %3.</source>
        <translation>That is more than the slider&apos;s %1 steps: compute the run with kolvera-sim --steps %2 --rope %3.</translation>
    </message>
</context>
<context>
    <name>kolvera::ui::WhatIfWindow</name>
    <message>
        <source>Zapisz wariant</source>
        <translation>Save variant</translation>
    </message>
    <message>
        <source>%1 (wariant)</source>
        <translation>%1 (variant)</translation>
    </message>
    <message>
        <source>%1 (oryginał)</source>
        <translation>%1 (original)</translation>
    </message>
    <message>
        <source>współczynnik dynamiczny</source>
        <translation>dynamic factor</translation>
    </message>
    <message>
        <source>błąd</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Nie przyjęto wartości: %1</source>
        <translation>Value not accepted: %1</translation>
    </message>
    <message>
        <source>Wariant nie dał wyniku: %1</source>
        <translation>The variant gave no result: %1</translation>
    </message>
    <message>
        <source>Oryginał nie dał wyniku: %1</source>
        <translation>The original gave no result: %1</translation>
    </message>
    <message>
        <source>Okno wyników nie pokazało jeszcze żadnego przebiegu.</source>
        <translation>The results window has not shown a run yet.</translation>
    </message>
    <message>
        <source>Zmiana parametru</source>
        <translation>Parameter change</translation>
    </message>
    <message>
        <source>Parametr:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>Wartość:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Przywróć</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Wartość parametru z danych okna wyników</source>
        <translation>The parameter value in the data of the results window</translation>
    </message>
    <message>
        <source>Zapisz wariant...</source>
        <translation>Save variant...</translation>
    </message>
    <message>
        <source>Zapisuje dane z tą wartością parametru jako plik danych</source>
        <translation>Saves the data with this parameter value as a data file</translation>
    </message>
    <message>
        <source>Wartość parametru (suwak)</source>
        <translation>Parameter value (slider)</translation>
    </message>
    <message>
        <source>Widok wykresu</source>
        <translation>Chart view</translation>
    </message>
    <message>
        <source>&amp;Przebieg w czasie</source>
        <translation>&amp;Time curves</translation>
    </message>
    <message>
        <source>&amp;Wpływ parametru</source>
        <translation>Parameter &amp;influence</translation>
    </message>
    <message>
        <source>Wykres wariantu na tle oryginału</source>
        <translation>Chart of the variant over the original</translation>
    </message>
    <message>
        <source>Wykres wpływu parametru</source>
        <translation>Chart of the influence of the parameter</translation>
    </message>
    <message>
        <source>Uwagi do badania</source>
        <translation>Notes on the study</translation>
    </message>
    <message>
        <source>Zapisz &amp;badanie...</source>
        <translation>Save &amp;study...</translation>
    </message>
    <message>
        <source>Zapisz badanie jako plik CSV</source>
        <translation>Save the study as a CSV file</translation>
    </message>
    <message>
        <source>Zapisuje %1 wierszy badania (wartość, krok, ekstrema, współczynniki, okres, ocena) jako plik CSV z przecinkiem dziesiętnym</source>
        <translation>Saves %1 rows of the study (value, step, extremes, factors, period, assessment) as a CSV file with a decimal comma</translation>
    </message>
    <message>
        <source>oryginał</source>
        <translation>original</translation>
    </message>
    <message>
        <source>wariant</source>
        <translation>variant</translation>
    </message>
    <message>
        <source>wariant / oryginał</source>
        <translation>variant / original</translation>
    </message>
    <message>
        <source>Ekstrema oryginału i wariantu</source>
        <translation>Extremes of the original and the variant</translation>
    </message>
    <message>
        <source>od %1 do %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>%1 wartości parametru na skali suwaka</source>
        <translation>%1 parameter values on the slider scale</translation>
    </message>
    <message>
        <source>; pominięte (obliczenia przerwał błąd): %1</source>
        <translation>; skipped (a fault interrupted the computation): %1</translation>
    </message>
    <message>
        <source>okres drgań nietłumionych</source>
        <translation>undamped period</translation>
    </message>
    <message>
        <source>Długość liny zmienia tylko kołysanie ładunku: przebiegi są te same, jego zmiany pokazuje zakładka „Wpływ parametru”.</source>
        <translation>The rope length changes only the load&apos;s sway: the runs stay the same, the tab “Parameter influence” shows how the sway changes.</translation>
    </message>
    <message>
        <source>Wielkość na wy&amp;kresie:</source>
        <translation>C&amp;hart of:</translation>
    </message>
</context>
</TS>
