<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AppCalData</name>
    <message>
        <source>Cal Data</source>
        <translation>Dane kalibr.</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Wybierz urządzenie</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Rodzaj ciśnienia</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Piston Cylinder Serial Number</source>
        <translation>Nr seryjny tłoka-cylindra</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>Date of Cal</source>
        <translation>Data kalibr.</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Świadectwo</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>Przywróć kalibr. fabryczną</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Temperatura głowicy</translation>
    </message>
    <message>
        <source>No Probe Found</source>
        <translation>Nie znaleziono sondy</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Ciśnienie otoczenia</translation>
    </message>
    <message>
        <source>No Sensor Found</source>
        <translation>Nie znaleziono czujnika</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Wilgotność względna</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometr</translation>
    </message>
    <message>
        <source>No Barometer Found</source>
        <translation>Nie znaleziono barometru</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Czujnik próżni</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Względne</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolutne</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Brak daty</translation>
    </message>
    <message>
        <source>No Head Selected</source>
        <translation>Nie wybrano głowicy</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>Przywrócić kalibrację fabryczną?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>Zapisać dane głowicy?</translation>
    </message>
    <message>
        <source>Head data saved successfully</source>
        <translation>Dane głowicy zapisane</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Błąd zapisu danych głowicy</translation>
    </message>
    <message>
        <source>Error restoring factory calibration</source>
        <translation>Błąd przywracania kalibracji fabrycznej</translation>
    </message>
</context>
<context>
    <name>AppCalibrate</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*Kalibracja fabryczna*</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Głowica</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Temperatura głowicy</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Ciśnienie otoczenia</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Wilgotność otoczenia</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometr</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Czujnik próżni</translation>
    </message>
    <message>
        <source>One Point Cal</source>
        <translation>Kalibracja jednopunktowa</translation>
    </message>
    <message>
        <source>Two Point Cal</source>
        <translation>Kalibracja dwupunktowa</translation>
    </message>
    <message>
        <source>Linearization</source>
        <translation>Linearyzacja</translation>
    </message>
    <message>
        <source>As Found / Live</source>
        <translation>Stan zastany / Na żywo</translation>
    </message>
    <message>
        <source>Number of Points</source>
        <translation>Liczba punktów</translation>
    </message>
    <message>
        <source>Reference Direction</source>
        <translation>Kierunek wzorca</translation>
    </message>
    <message>
        <source>Reading Direction</source>
        <translation>Kierunek odczytu</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Rodzaj ciśnienia</translation>
    </message>
    <message>
        <source>Clear Existing Linearity</source>
        <translation>Usuń istniejącą liniowość</translation>
    </message>
    <message>
        <source>Restore Factory Linearity</source>
        <translation>Przywróć liniowość fabryczną</translation>
    </message>
    <message>
        <source> ↑Reference</source>
        <translation> ↑Wzorzec</translation>
    </message>
    <message>
        <source> ↑Reading</source>
        <translation> ↑Odczyt</translation>
    </message>
    <message>
        <source> ↓Reference</source>
        <translation> ↓Wzorzec</translation>
    </message>
    <message>
        <source> ↓Reading</source>
        <translation> ↓Odczyt</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Dostosuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Nachylenie</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>Wyraz wolny</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Wzorzec</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>Przywróć kalibrację fabryczną</translation>
    </message>
    <message>
        <source>Low Point</source>
        <translation>Punkt dolny</translation>
    </message>
    <message>
        <source>High Point</source>
        <translation>Punkt górny</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Względne</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolutne</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>Dwukierunkowe</translation>
    </message>
    <message>
        <source>Linearization not allowed in emulation mode</source>
        <translation>Linearyzacja niedozwolona w trybie emulacji</translation>
    </message>
    <message>
        <source>Reference should be vented for gauge linearization</source>
        <translation>Do linearyzacji ciśnienia względnego wzorzec musi być zapowietrzony</translation>
    </message>
    <message>
        <source>Reference should be pumped down for absolute linearization</source>
        <translation>Do linearyzacji ciśnienia absolutnego wzorzec musi być odpompowany</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>Uwaga! Zmiany liniowości zostaną utracone.

Kontynuować?</translation>
    </message>
    <message>
        <source>Please set local gravity before calibrating.  Set value now?</source>
        <translation>Przed kalibracją ustaw lokalne przyspieszenie ziemskie.  Ustawić wartość teraz?</translation>
    </message>
    <message>
        <source>Upscale/Downscale</source>
        <translation>W górę/W dół</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Stan zastany</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Wybierz urządzenie</translation>
    </message>
    <message>
        <source>One point cal successful</source>
        <translation>Kalibracja jednopunktowa udana</translation>
    </message>
    <message>
        <source>One point cal failed</source>
        <translation>Kalibracja jednopunktowa nieudana</translation>
    </message>
    <message>
        <source>Cal Error: Data entry incomplete</source>
        <translation>Błąd kalibracji: niepełne dane</translation>
    </message>
    <message>
        <source>Two point calibration successful</source>
        <translation>Kalibracja dwupunktowa udana</translation>
    </message>
    <message>
        <source>Two point calibration could not be saved</source>
        <translation>Nie udało się zapisać kalibracji dwupunktowej</translation>
    </message>
    <message>
        <source>Restore factory zero?</source>
        <translation>Przywrócić fabryczne zero?</translation>
    </message>
    <message>
        <source>Restore factory zero and span?</source>
        <translation>Przywrócić fabryczne zero i zakres?</translation>
    </message>
    <message>
        <source>Error restoring
factory calibration</source>
        <translation>Błąd przywracania
kalibracji fabrycznej</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Wilgotność względna</translation>
    </message>
    <message>
        <source>: One Point</source>
        <translation>: Jeden punkt</translation>
    </message>
    <message>
        <source>: Two Point</source>
        <translation>: Dwa punkty</translation>
    </message>
    <message>
        <source>No failure occurred</source>
        <translation>Nie wystąpił błąd</translation>
    </message>
    <message>
        <source>Difference in actual pressures too small</source>
        <translation>Zbyt mała różnica rzeczywistych ciśnień</translation>
    </message>
    <message>
        <source>Span adjustment out of range</source>
        <translation>Korekta zakresu poza granicami</translation>
    </message>
    <message>
        <source>Zero adjustment out of range</source>
        <translation>Korekta zera poza granicami</translation>
    </message>
    <message>
        <source>Zero adjustment could not be set</source>
        <translation>Nie udało się ustawić korekty zera</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Cal Error: Unable to adjust. Check input data</source>
        <translation>Błąd kal.: nie można wyregulować. Sprawdź dane wejściowe</translation>
    </message>
    <message>
        <source>Cal Error: Segment discontinuity</source>
        <translation>Błąd kal.: nieciągłość segmentu</translation>
    </message>
    <message>
        <source>Head linearity coefficients out of tolerance, please re-linearize.</source>
        <translation>Współczynniki liniowości głowicy poza tolerancją, proszę ponownie zlinearyzować.</translation>
    </message>
    <message>
        <source>Cal Error: Invalid head selected</source>
        <translation>Błąd kal.: wybrano nieprawidłową głowicę</translation>
    </message>
    <message>
        <source>Command not supported for device</source>
        <translation>Polecenie nieobsługiwane dla urządzenia</translation>
    </message>
    <message>
        <source>Clear existing
linearity correction?</source>
        <translation>Usunąć istniejącą
korekcję liniowości?</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>Przywrócić kalibrację fabryczną?</translation>
    </message>
    <message>
        <source>Default values
loaded successfully</source>
        <translation>Wartości domyślne
załadowane pomyślnie</translation>
    </message>
    <message>
        <source>Error clearing
existing linearity</source>
        <translation>Błąd usuwania
istniejącej liniowości</translation>
    </message>
    <message>
        <source>Restored factory linearity</source>
        <translation>Przywrócono liniowość fabryczną</translation>
    </message>
    <message>
        <source>Error restoring
factory linearity</source>
        <translation>Błąd przywracania
liniowości fabrycznej</translation>
    </message>
    <message>
        <source>Would you like to clear this point?</source>
        <translation>Czy usunąć ten punkt?</translation>
    </message>
    <message>
        <source>↑Reference</source>
        <translation>↑Wzorzec</translation>
    </message>
    <message>
        <source>↑Reading</source>
        <translation>↑Odczyt</translation>
    </message>
    <message>
        <source>↓Reference</source>
        <translation>↓Wzorzec</translation>
    </message>
    <message>
        <source>↓Reading</source>
        <translation>↓Odczyt</translation>
    </message>
    <message>
        <source>This device does not support linearity</source>
        <translation>To urządzenie nie obsługuje liniowości</translation>
    </message>
    <message>
        <source>Linearity calculation succeeded.
Press save</source>
        <translation>Obliczenie liniowości powiodło się.
Naciśnij Zapisz</translation>
    </message>
    <message>
        <source>Linearity calculation failure:</source>
        <translation>Błąd obliczenia liniowości:</translation>
    </message>
    <message>
        <source>Linearity adjustment saved</source>
        <translation>Zapisano regulację liniowości</translation>
    </message>
    <message>
        <source>Linearity save failure:<byte value="xd"/>
See error log</source>
        <translation>Błąd zapisu liniowości:<byte value="xd"/>
Zobacz dziennik błędów</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Pressure</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>EMM Baro</source>
        <translation>EMM baro</translation>
    </message>
    <message>
        <source>EMM Temp</source>
        <translation>EMM temp.</translation>
    </message>
    <message>
        <source>EMM Humidity</source>
        <translation>EMM wilgotność</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>Temp. głowicy</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>Ciśn. resztkowe</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Gęstość gazu</translation>
    </message>
    <message>
        <source>Distortion Corr.</source>
        <translation>Korekcja odkształc.</translation>
    </message>
    <message>
        <source>Gravity Corr.</source>
        <translation>Korekcja grawit.</translation>
    </message>
    <message>
        <source>Temp Corr.</source>
        <translation>Korekcja temp.</translation>
    </message>
    <message>
        <source>Density Corr.</source>
        <translation>Korekcja gęstości</translation>
    </message>
    <message>
        <source>Kn</source>
        <translation>Kn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
</context>
<context>
    <name>AppDisplay</name>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Bar Graph</source>
        <translation>Wykres słupkowy</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Uptime Clock</source>
        <translation>Zegar czasu pracy</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ustawienia wyświetlacza</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
</context>
<context>
    <name>AppEmmSettings</name>
    <message>
        <source>Limits</source>
        <translation>Limity</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precyzyjny</translation>
    </message>
    <message>
        <source>Industrial</source>
        <translation>Przemysłowy</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Ciśnienie otoczenia</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Wilgotność względna</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Temperatura głowicy</translation>
    </message>
    <message>
        <source>Pressure Stable</source>
        <translation>Ciśnienie stabilne</translation>
    </message>
    <message>
        <source>Pressure Stable Delay</source>
        <translation>Opóźnienie stabilności ciśnienia</translation>
    </message>
    <message>
        <source>Stable Vacuum</source>
        <translation>Próżnia stabilna</translation>
    </message>
    <message>
        <source>Not every limit of this set
could be applied</source>
        <translation>Nie wszystkie limity tego zestawu
mogły zostać zastosowane</translation>
    </message>
</context>
<context>
    <name>AppHead</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Head Settings</source>
        <translation>Ustawienia głowicy</translation>
    </message>
    <message>
        <source>Selected Head</source>
        <translation>Wybrana głowica</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Piston/Cylinder Serial Number</source>
        <translation>Numer seryjny tłoka/cylindra</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>Kn Units</source>
        <translation>Jednostki Kn</translation>
    </message>
    <message>
        <source>Kn Absolute</source>
        <translation>Kn absolutne</translation>
    </message>
    <message>
        <source>Kn Gauge</source>
        <translation>Kn względne</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Rodzaj ciśnienia</translation>
    </message>
    <message>
        <source>Piston Temperature Coefficient</source>
        <translation>Współczynnik temperaturowy tłoka</translation>
    </message>
    <message>
        <source>P/C Mass Density</source>
        <translation>Gęstość masy T/C</translation>
    </message>
    <message>
        <source>Distortion Coefficient (λ)</source>
        <translation>Współczynnik odkształcenia (λ)</translation>
    </message>
    <message>
        <source>Motor Type</source>
        <translation>Typ silnika</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>Limit silnika</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Prędkość silnika</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>Przyspieszenie lokalne</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Restore
Backup</source>
        <translation>Przywróć
kopię</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolutne</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Względne</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>Szczotkowy</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>Bezszczotkowy</translation>
    </message>
    <message>
        <source>A head with that serial number already exists</source>
        <translation>Głowica o tym numerze seryjnym już istnieje</translation>
    </message>
    <message>
        <source>Changing the range will reset the linearity for this head.  Proceed?</source>
        <translation>Zmiana zakresu wyzeruje liniowość tej głowicy.  Kontynuować?</translation>
    </message>
    <message>
        <source>Save to smart head?</source>
        <translation>Zapisać w inteligentnej głowicy?</translation>
    </message>
    <message>
        <source>Create new head data file?</source>
        <translation>Utworzyć nowy plik danych głowicy?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>Zapisać dane głowicy?</translation>
    </message>
    <message>
        <source>Smart head saved successfully</source>
        <translation>Inteligentna głowica zapisana</translation>
    </message>
    <message>
        <source>Error saving to smart head</source>
        <translation>Błąd zapisu w inteligentnej głowicy</translation>
    </message>
    <message>
        <source>Head file created</source>
        <translation>Utworzono plik głowicy</translation>
    </message>
    <message>
        <source>Error creating file</source>
        <translation>Błąd tworzenia pliku</translation>
    </message>
    <message>
        <source>Head data saved successfully</source>
        <translation>Dane głowicy zapisane</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Błąd zapisu danych głowicy</translation>
    </message>
    <message>
        <source>A file with that name already exists.  Overwrite?</source>
        <translation>Plik o tej nazwie już istnieje.  Nadpisać?</translation>
    </message>
    <message>
        <source>Restore Backup Smart Head?

This will restore all factory data (calibration, Kn values, motor speed, motor limit, accuracy etc.)</source>
        <translation>Przywrócić kopię inteligentnej głowicy?

Zostaną przywrócone wszystkie dane fabryczne (kalibracja, wartości Kn, prędkość silnika, limit silnika, dokładność itp.)</translation>
    </message>
</context>
<context>
    <name>AppHeadData</name>
    <message>
        <source>Head:</source>
        <translation>Głowica:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>Nr ser.:</translation>
    </message>
    <message>
        <source>P/C S/N:</source>
        <translation>Nr ser. T/C:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Zakres:</translation>
    </message>
    <message>
        <source>Kn Units:</source>
        <translation>Jednostki Kn:</translation>
    </message>
    <message>
        <source>Kn Absolute:</source>
        <translation>Kn absolutne:</translation>
    </message>
    <message>
        <source>Kn Gauge:</source>
        <translation>Kn względne:</translation>
    </message>
    <message>
        <source>λ:</source>
        <translation>λ:</translation>
    </message>
    <message>
        <source>TC:</source>
        <translation>WT:</translation>
    </message>
    <message>
        <source>ρ:</source>
        <translation>ρ:</translation>
    </message>
    <message>
        <source>Motor Type:</source>
        <translation>Typ silnika:</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>Limit silnika:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Dokładność:</translation>
    </message>
    <message>
        <source>Pressure Type:</source>
        <translation>Rodzaj ciśnienia:</translation>
    </message>
    <message>
        <source>Head Information</source>
        <translation>Informacje o głowicy</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Głowica</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>Limit silnika</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Dokładność</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Błąd zapisu danych głowicy</translation>
    </message>
    <message>
        <source>Please Note:

Head and base must be calibrated as a matched pair for the &quot;Premium&quot; uncertainty to be valid. Uncertainty set to &quot;Standard&quot; level.</source>
        <translation>Uwaga:

Głowica i podstawa muszą być wzorcowane jako para, aby niepewność &quot;Premium&quot; była ważna. Ustawiono niepewność na poziomie &quot;Standard&quot;.</translation>
    </message>
</context>
<context>
    <name>AppHome</name>
    <message>
        <source>Uncertainty</source>
        <translation>Niepewność</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Szczyt</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>Temp. głowicy</translation>
    </message>
    <message>
        <source>Ambient Temp</source>
        <translation>Temp. otoczenia</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Wilgotność otoczenia</translation>
    </message>
    <message>
        <source>Ambient Press</source>
        <translation>Ciśn. otoczenia</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>Ciśn. resztkowe</translation>
    </message>
    <message>
        <source>Alt Units</source>
        <translation>Inna jedn.</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Gęstość gazu</translation>
    </message>
    <message>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>Temp Corr</source>
        <translation>Kor. temp.</translation>
    </message>
    <message>
        <source>Gravity Corr</source>
        <translation>Kor. grawitacji</translation>
    </message>
    <message>
        <source>Density Corr</source>
        <translation>Kor. gęstości</translation>
    </message>
    <message>
        <source>P/C param</source>
        <translation>Param. T/C</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>Head Linearity</source>
        <translation>Liniowość głowicy</translation>
    </message>
    <message>
        <source>Time since zero</source>
        <translation>Czas od zera</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>%RH</source>
        <translation>%RH</translation>
    </message>
    <message>
        <source>kg/m3</source>
        <translation>kg/m3</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <source>FieldApp</source>
        <translation>FieldApp</translation>
    </message>
    <message>
        <source>ButtonAppTare</source>
        <translation>ButtonAppTare</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell busy</source>
        <translation>Nie można wyzerować
Czujnik siły zajęty</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell unstable</source>
        <translation>Nie można wyzerować
Czujnik siły niestabilny</translation>
    </message>
    <message>
        <source>Unable to zero
Residual pressure too high</source>
        <translation>Nie można wyzerować
Zbyt wysokie ciśnienie resztkowe</translation>
    </message>
    <message>
        <source>Unable to span
Load cell busy</source>
        <translation>Nie można wykonać zakresu
Czujnik siły zajęty</translation>
    </message>
    <message>
        <source>Unable to span
Load cell unstable</source>
        <translation>Nie można wykonać zakresu
Czujnik siły niestabilny</translation>
    </message>
    <message>
        <source>Warning! Motor not running and load present on load cell.
Continue?</source>
        <translation>Uwaga! Silnik nie pracuje, a czujnik siły jest obciążony.
Kontynuować?</translation>
    </message>
    <message>
        <source>Warning! Motor not running.
Continue?</source>
        <translation>Uwaga! Silnik nie pracuje.
Kontynuować?</translation>
    </message>
    <message>
        <source>Warning! Load present on load cell.
Continue?</source>
        <translation>Uwaga! Czujnik siły jest obciążony.
Kontynuować?</translation>
    </message>
    <message>
        <source>Initializing BiDirectional process</source>
        <translation>Inicjowanie procesu dwukierunkowego</translation>
    </message>
    <message>
        <source>Current Emulation Zero is valid</source>
        <translation>Bieżące zero emulowane jest ważne</translation>
    </message>
    <message>
        <source>Pump down vacuum side to between 2 Pa and 20 Pa</source>
        <translation>Odpompuj stronę próżni do 2–20 Pa</translation>
    </message>
    <message>
        <source>Initiate Load Cell Span when vacuum stable</source>
        <translation>Uruchom zakres czujnika siły, gdy próżnia stabilna</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Span to complete</source>
        <translation>Oczekiwanie na koniec zakresu czujnika siły</translation>
    </message>
    <message>
        <source>Initiate Load Cell Zero</source>
        <translation>Uruchom zerowanie czujnika siły</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Zero to complete</source>
        <translation>Oczekiwanie na koniec zerowania czujnika siły</translation>
    </message>
    <message>
        <source>Vent Pressure side to atmosphere</source>
        <translation>Odpowietrz stronę ciśnienia do atmosfery</translation>
    </message>
    <message>
        <source>Press Emulation Zero button when pressure stable</source>
        <translation>Naciśnij przycisk zera emulowanego, gdy ciśnienie stabilne</translation>
    </message>
    <message>
        <source>BiDirectional process success</source>
        <translation>Proces dwukierunkowy zakończony sukcesem</translation>
    </message>
    <message>
        <source>BiDirectional process failed</source>
        <translation>Proces dwukierunkowy nie powiódł się</translation>
    </message>
    <message>
        <source>BiDirectional process aborted</source>
        <translation>Proces dwukierunkowy przerwany</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell offline</source>
        <translation>Nie można wyzerować
Czujnik siły offline</translation>
    </message>
    <message>
        <source>Unable to zero
Check load cell</source>
        <translation>Nie można wyzerować
Sprawdź czujnik siły</translation>
    </message>
    <message>
        <source>Unable to span
Load cell offline</source>
        <translation>Nie można wykonać zakresu
Czujnik siły offline</translation>
    </message>
    <message>
        <source>Unable to span
Check load cell</source>
        <translation>Nie można wykonać zakresu
Sprawdź czujnik siły</translation>
    </message>
    <message>
        <source>Unable to zero
Pressure must be below:
</source>
        <translation>Nie można wyzerować
Ciśnienie musi być poniżej:
</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolutne</translation>
    </message>
    <message>
        <source>Zero against the barometer?</source>
        <translation>Zerować względem barometru?</translation>
    </message>
    <message>
        <source>Clear emulated zero?</source>
        <translation>Usunąć zero emulowane?</translation>
    </message>
    <message>
        <source>Check head is vented to atmosphere</source>
        <translation>Sprawdź, czy głowica jest odpowietrzona do atmosfery</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Względne</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>Dwukierunkowe</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Różnicowe</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometr</translation>
    </message>
    <message>
        <source>Please set local gravity before using.  Set value now?</source>
        <translation>Ustaw lokalne przyspieszenie ziemskie przed użyciem.  Ustawić teraz?</translation>
    </message>
    <message>
        <source>NO HEAD SELECTED</source>
        <translation>NIE WYBRANO GŁOWICY</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>NIEWAŻNE</translation>
    </message>
    <message>
        <source>New head installed, would you like to reinitialize loadcell?</source>
        <translation>Zainstalowano nową głowicę. Zainicjować ponownie czujnik siły?</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometr</translation>
    </message>
    <message>
        <source>Head 2 bar absolute</source>
        <translation>Głowica 2 bar absolutna</translation>
    </message>
    <message>
        <source>Example Instruments Inc.
100 Sample Street
Exampletown, ST 00000
service@example.com
www.example.com</source>
        <translation>Example Instruments Inc.
100 Sample Street
Exampletown, ST 00000
service@example.com
www.example.com</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>HVX7000
S/N: 41000000
Mfg Date: 08/01/2017</source>
        <translation>HVX7000
S/N: 41000000
Mfg Date: 08/01/2017</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Czujnik próżni</translation>
    </message>
    <message>
        <source>Example Holding GmbH
Service Department
00000 Exampleburg
Germany
+49 000 0000000
service@example.org</source>
        <translation>Example Holding GmbH
Service Department
00000 Exampleburg
Germany
+49 000 0000000
service@example.org</translation>
    </message>
    <message>
        <source>Sample Distribution Ltd.
1 Example Road
00000
Sampleville
+1 000 000 0000
service@example.net</source>
        <translation>Sample Distribution Ltd.
1 Example Road
00000
Sampleville
+1 000 000 0000
service@example.net</translation>
    </message>
</context>
<context>
    <name>AppInstallerProgress</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>AppLoadCellService</name>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>Turn load cell off</source>
        <translation>Wyłącz przetwornik siły</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>Load Cell</source>
        <translation>Przetwornik siły</translation>
    </message>
    <message>
        <source>  Status:</source>
        <translation>  Stan:</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Silnik</translation>
    </message>
    <message>
        <source>Lubrication Valves</source>
        <translation>Zawory smarowania</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Głowica</translation>
    </message>
    <message>
        <source>Atm</source>
        <translation>Atm</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewy</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawy</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>Limit silnika:</translation>
    </message>
    <message>
        <source>Peak (mA):</source>
        <translation>Szczyt (mA):</translation>
    </message>
    <message>
        <source>Current (mA):</source>
        <translation>Prąd (mA):</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>&lt;value&gt;</source>
        <translation>&lt;wartość&gt;</translation>
    </message>
    <message>
        <source>Initializing load cell: Step %1 of %2</source>
        <translation>Inicjalizacja przetwornika siły: krok %1 z %2</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Load cell online</source>
        <translation>Przetwornik siły aktywny</translation>
    </message>
    <message>
        <source>Load cell performing zero</source>
        <translation>Przetwornik siły wykonuje zerowanie</translation>
    </message>
    <message>
        <source>Load cell performing span</source>
        <translation>Przetwornik siły wykonuje zakres</translation>
    </message>
    <message>
        <source>Load cell performing tare</source>
        <translation>Przetwornik siły wykonuje tarowanie</translation>
    </message>
    <message>
        <source>Load cell performing calibration test</source>
        <translation>Przetwornik siły wykonuje test kalibracji</translation>
    </message>
    <message>
        <source>Load cell offline</source>
        <translation>Przetwornik siły wyłączony</translation>
    </message>
    <message>
        <source>Turn load cell on</source>
        <translation>Włącz przetwornik siły</translation>
    </message>
    <message>
        <source>Instructions:

1. Connect service panel to control board.
2. Press push button on control board.
3. Turn load cell off.
4. Perform external calibration or service.
5. When complete, disconnect service panel.
6. Turn load cell on.</source>
        <translation>Instrukcja:

1. Podłącz panel serwisowy do płyty sterującej.
2. Naciśnij przycisk na płycie sterującej.
3. Wyłącz przetwornik siły.
4. Wykonaj kalibrację zewnętrzną lub serwis.
5. Po zakończeniu odłącz panel serwisowy.
6. Włącz przetwornik siły.</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Odłączony</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Spinning up</source>
        <translation>Rozpędzanie</translation>
    </message>
    <message>
        <source>Spinning down</source>
        <translation>Zatrzymywanie</translation>
    </message>
    <message>
        <source>Error: spinning down, current too high</source>
        <translation>Błąd: zatrzymywanie, zbyt duży prąd</translation>
    </message>
    <message>
        <source>Sync Error: spinning down, motor out of sync</source>
        <translation>Błąd synchronizacji: zatrzymywanie, silnik niezsynchronizowany</translation>
    </message>
    <message>
        <source>Error: not connected</source>
        <translation>Błąd: nie podłączono</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>To atmosphere</source>
        <translation>Do atmosfery</translation>
    </message>
    <message>
        <source>To head</source>
        <translation>Do głowicy</translation>
    </message>
    <message>
        <source>%1 Valve Def</source>
        <translation>Zawór %1 dom</translation>
    </message>
    <message>
        <source>%1 Valve Alt</source>
        <translation>Zawór %1 alt</translation>
    </message>
</context>
<context>
    <name>AppMassCal</name>
    <message>
        <source>Mass Calibration</source>
        <translation>Kalibracja masy</translation>
    </message>
    <message>
        <source>Restore Factory</source>
        <translation>Przywróć fabryczne</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Inicjalizuj</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*Kalibracja fabryczna*</translation>
    </message>
    <message>
        <source>Reference (kg)</source>
        <translation>Odniesienie (kg)</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Downscale</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Nachylenie</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Add a %1kg mass to the stack.  Press button when stable</source>
        <translation>Dodaj masę %1 kg do stosu.  Naciśnij przycisk, gdy stabilne</translation>
    </message>
    <message>
        <source>Remove a %1kg mass from the stack.  Press button when stable</source>
        <translation>Zdejmij masę %1 kg ze stosu.  Naciśnij przycisk, gdy stabilne</translation>
    </message>
    <message>
        <source>Invalid point selected. Aborting calibration</source>
        <translation>Wybrano nieprawidłowy punkt. Przerwanie kalibracji</translation>
    </message>
    <message>
        <source>Data entry complete.</source>
        <translation>Wprowadzanie danych zakończone.</translation>
    </message>
    <message>
        <source>Press Save</source>
        <translation>Naciśnij Zapisz</translation>
    </message>
    <message>
        <source>Update reference values as necessary. Press Next when done</source>
        <translation>W razie potrzeby zaktualizuj wartości odniesienia. Następnie naciśnij Dalej</translation>
    </message>
    <message>
        <source>Factory calibration not enabled</source>
        <translation>Kalibracja fabryczna niedostępna</translation>
    </message>
    <message>
        <source>Calibration screen locked</source>
        <translation>Ekran kalibracji zablokowany</translation>
    </message>
    <message>
        <source>Linearity failed.</source>
        <translation>Liniowość nieudana.</translation>
    </message>
    <message>
        <source>Linearity save failed.</source>
        <translation>Zapis liniowości nieudany.</translation>
    </message>
    <message>
        <source>Linearity save successful.</source>
        <translation>Liniowość zapisana pomyślnie.</translation>
    </message>
    <message>
        <source>Remove pedestal, then press Initialize</source>
        <translation>Zdejmij podstawę, następnie naciśnij Inicjalizuj</translation>
    </message>
    <message>
        <source>Remove weights and pedestal, then press Initialize</source>
        <translation>Zdejmij masy i podstawę, następnie naciśnij Inicjalizuj</translation>
    </message>
    <message>
        <source>Reset all mass calibration?</source>
        <translation>Zresetować całą kalibrację masy?</translation>
    </message>
    <message>
        <source>Restore factory mass calibration?</source>
        <translation>Przywrócić fabryczną kalibrację masy?</translation>
    </message>
    <message>
        <source>Reset all
mass calibration</source>
        <translation>Cała kalibracja masy
zresetowana</translation>
    </message>
    <message>
        <source>Error resetting factory
mass calibration</source>
        <translation>Błąd resetowania fabrycznej
kalibracji masy</translation>
    </message>
    <message>
        <source>Restored factory
mass calibration</source>
        <translation>Przywrócono fabryczną
kalibrację masy</translation>
    </message>
    <message>
        <source>Error restoring factory
mass calibration</source>
        <translation>Błąd przywracania fabrycznej
kalibracji masy</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Odczyt</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Resetuj wszystko</translation>
    </message>
    <message>
        <source>Mass calibration complete</source>
        <translation>Kalibracja masy zakończona</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message>
        <source>Initializing load cell</source>
        <translation>Inicjalizacja czujnika wagi</translation>
    </message>
    <message>
        <source>Error: timed out during initialization</source>
        <translation>Błąd: przekroczono czas podczas inicjalizacji</translation>
    </message>
    <message>
        <source>Powered off load cell</source>
        <translation>Czujnik wagi wyłączony</translation>
    </message>
    <message>
        <source>Powering on load cell</source>
        <translation>Włączanie czujnika wagi</translation>
    </message>
    <message>
        <source>Powered on load cell</source>
        <translation>Czujnik wagi włączony</translation>
    </message>
    <message>
        <source>Initialization complete.</source>
        <translation>Inicjalizacja zakończona.</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Loading Internal Weight On Platform</source>
        <translation>Nakładanie wewnętrznego odważnika na szalkę</translation>
    </message>
    <message>
        <source>Loadcell exercise complete.

Waiting to Span.</source>
        <translation>Ćwiczenie czujnika wagi zakończone.

Oczekiwanie na zakres.</translation>
    </message>
    <message>
        <source>Span complete.

Waiting to Zero.</source>
        <translation>Zakres zakończony.

Oczekiwanie na zerowanie.</translation>
    </message>
    <message>
        <source>Error: timed out during zero process</source>
        <translation>Błąd: przekroczono czas podczas zerowania</translation>
    </message>
    <message>
        <source>Zero process failed.  Please try again</source>
        <translation>Zerowanie nieudane.  Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Zero complete.

</source>
        <translation>Zerowanie zakończone.

</translation>
    </message>
    <message>
        <source>Update reference values as necessary.  Press next when done</source>
        <translation>W razie potrzeby zaktualizuj wartości odniesienia.  Następnie naciśnij Dalej</translation>
    </message>
    <message>
        <source>Perform upscale calibration only?</source>
        <translation>Wykonać tylko kalibrację w górę?</translation>
    </message>
    <message>
        <source>Remove head and install pedestal.  Then press Initialize.</source>
        <translation>Zdejmij głowicę i załóż podstawę.  Następnie naciśnij Inicjalizuj.</translation>
    </message>
    <message>
        <source>Press button in Upscale column when stable</source>
        <translation>Naciśnij przycisk w kolumnie W górę, gdy stabilne</translation>
    </message>
</context>
<context>
    <name>AppRemote</name>
    <message>
        <source>Command Set</source>
        <translation>Zestaw poleceń</translation>
    </message>
    <message>
        <source>Termination Char</source>
        <translation>Znak końca</translation>
    </message>
    <message>
        <source>GPIB Address</source>
        <translation>Adres GPIB</translation>
    </message>
    <message>
        <source>BAUD</source>
        <translation>BAUD</translation>
    </message>
    <message>
        <source>Serial Format</source>
        <translation>Format szeregowy</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Maska sieci</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brama</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Ustawienia zdalne</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>BRAK</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>NIEPARZYSTA</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PARZYSTA</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
</context>
<context>
    <name>AppService</name>
    <message>
        <source>Service</source>
        <translation>Serwis</translation>
    </message>
    <message>
        <source>Locked, Press to Enter Password</source>
        <translation>Zablokowane, naciśnij, aby wprowadzić hasło</translation>
    </message>
    <message>
        <source>Unlocked, Press to Lock</source>
        <translation>Odblokowane, naciśnij, aby zablokować</translation>
    </message>
    <message>
        <source>Change Calibration Password</source>
        <translation>Zmień hasło kalibracji</translation>
    </message>
    <message>
        <source>Change Service Password</source>
        <translation>Zmień hasło serwisowe</translation>
    </message>
    <message>
        <source>Locked, Press to Unlock</source>
        <translation>Zablokowane, naciśnij, aby odblokować</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>User 1 base units</source>
        <translation>Jednostka bazowa użytkownika 1</translation>
    </message>
    <message>
        <source>User 1 multiplier</source>
        <translation>Mnożnik użytkownika 1</translation>
    </message>
    <message>
        <source>User 2 base units</source>
        <translation>Jednostka bazowa użytkownika 2</translation>
    </message>
    <message>
        <source>User 2 multiplier</source>
        <translation>Mnożnik użytkownika 2</translation>
    </message>
    <message>
        <source>Barometric Pressure Units</source>
        <translation>Jednostki ciśnienia barometrycznego</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Jednostki temperatury</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
</context>
<context>
    <name>AppTouchscreenCalibration</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please press the center of each target</source>
        <translation>Naciśnij środek każdego celu</translation>
    </message>
    <message>
        <source>Touchscreen calibration successful</source>
        <translation>Kalibracja ekranu dotykowego zakończona pomyślnie</translation>
    </message>
    <message>
        <source>Touchscreen calibration failed</source>
        <translation>Kalibracja ekranu dotykowego nie powiodła się</translation>
    </message>
</context>
<context>
    <name>AppTroubleshoot</name>
    <message>
        <source>Error History</source>
        <translation>Historia błędów</translation>
    </message>
    <message>
        <source>Remote History</source>
        <translation>Historia zdalna</translation>
    </message>
    <message>
        <source>Troubleshoot</source>
        <translation>Diagnostyka</translation>
    </message>
</context>
<context>
    <name>AppUpgrade</name>
    <message>
        <source>Instrument</source>
        <translation>Przyrząd</translation>
    </message>
    <message>
        <source>GPIB</source>
        <translation>GPIB</translation>
    </message>
    <message>
        <source>Sensor Board</source>
        <translation>Płyta czujników</translation>
    </message>
    <message>
        <source>USB Drive &gt; Head Data</source>
        <translation>Napęd USB &gt; Dane głowicy</translation>
    </message>
    <message>
        <source>Head Data &gt; USB Drive</source>
        <translation>Dane głowicy &gt; Napęd USB</translation>
    </message>
    <message>
        <source>Eject USB Drive</source>
        <translation>Wysuń napęd USB</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Writing to NTFS drives is not supported</source>
        <translation>Zapis na dyskach NTFS nie jest obsługiwany</translation>
    </message>
    <message>
        <source>Cannot write to USB drive</source>
        <translation>Nie można zapisać na napędzie USB</translation>
    </message>
    <message>
        <source>Copy all files from USB?</source>
        <translation>Skopiować wszystkie pliki z USB?</translation>
    </message>
    <message>
        <source>Copy all files to USB?</source>
        <translation>Skopiować wszystkie pliki na USB?</translation>
    </message>
    <message>
        <source>Copying head files from instrument to USB.</source>
        <translation>Kopiowanie plików głowic z przyrządu na USB.</translation>
    </message>
    <message>
        <source>No USB drive found</source>
        <translation>Nie znaleziono napędu USB</translation>
    </message>
    <message>
        <source>Copied %1 file(s), %2 failed</source>
        <translation>Skopiowano plików: %1, nieudanych: %2</translation>
    </message>
    <message>
        <source>Successfully copied %1 file(s)</source>
        <translation>Pomyślnie skopiowano plików: %1</translation>
    </message>
    <message>
        <source>No files to copy</source>
        <translation>Brak plików do skopiowania</translation>
    </message>
    <message>
        <source>Copying head files from USB to instrument.</source>
        <translation>Kopiowanie plików głowic z USB do przyrządu.</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>Odblokuj kalibrację, aby kopiować pliki głowic z USB</translation>
    </message>
    <message>
        <source>Unable to copy head files from USB.  Maximum allowed is %1</source>
        <translation>Nie można skopiować plików głowic z USB.  Dozwolone maksimum to %1</translation>
    </message>
    <message>
        <source>No free head slot: copied %1 file(s)</source>
        <translation>Brak wolnego miejsca na głowicę: skopiowano plików: %1</translation>
    </message>
    <message>
        <source>No valid head data files found</source>
        <translation>Nie znaleziono prawidłowych plików danych głowicy</translation>
    </message>
    <message>
        <source>Ejecting USB drive</source>
        <translation>Wysuwanie napędu USB</translation>
    </message>
    <message>
        <source>Unable to eject USB drive</source>
        <translation>Nie można wysunąć napędu USB</translation>
    </message>
</context>
<context>
    <name>AppreferenceLevel</name>
    <message>
        <source>Reference Level</source>
        <translation>Poziom odniesienia</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Gas Temperature</source>
        <translation>Temperatura gazu</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>Grawitacja lokalna</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Gęstość gazu</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Azot</translation>
    </message>
    <message>
        <source>Dry Air</source>
        <translation>Suche powietrze</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperialne</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metryczne</translation>
    </message>
</context>
<context>
    <name>InputAsFoundLive</name>
    <message>
        <source>Select As Found/Live</source>
        <translation>Wybierz zastany/na żywo</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Stan zastany</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
</context>
<context>
    <name>InputAuxiliary</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Szczyt</translation>
    </message>
    <message>
        <source>Secondary Units</source>
        <translation>Jednostki dodatkowe</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Temperatura głowicy</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Wilgotność otoczenia</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Ciśnienie otoczenia</translation>
    </message>
    <message>
        <source>Residual Pressure</source>
        <translation>Ciśnienie resztkowe</translation>
    </message>
    <message>
        <source>Uncertainty</source>
        <translation>Niepewność</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>Head Linearity</source>
        <translation>Liniowość głowicy</translation>
    </message>
    <message>
        <source>Time since zero</source>
        <translation>Czas od zerowania</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Auxiliary Display</source>
        <translation>Wyświetlanie dodatkowe</translation>
    </message>
</context>
<context>
    <name>InputBaud</name>
    <message>
        <source>BAUD Rate</source>
        <translation>Szybkość transmisji</translation>
    </message>
    <message>
        <source>115200</source>
        <translation>115200</translation>
    </message>
    <message>
        <source>57600</source>
        <translation>57600</translation>
    </message>
    <message>
        <source>38400</source>
        <translation>38400</translation>
    </message>
    <message>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>4800</source>
        <translation>4800</translation>
    </message>
    <message>
        <source>2400</source>
        <translation>2400</translation>
    </message>
    <message>
        <source>1200</source>
        <translation>1200</translation>
    </message>
    <message>
        <source>600</source>
        <translation>600</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
</context>
<context>
    <name>InputBoolean</name>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
</context>
<context>
    <name>InputBrightness</name>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>QSlider</source>
        <translation>QSlider</translation>
    </message>
</context>
<context>
    <name>InputCommandSet</name>
    <message>
        <source>Select Command Set</source>
        <translation>Wybierz zestaw poleceń</translation>
    </message>
    <message>
        <source>Tovrak</source>
        <translation>Tovrak</translation>
    </message>
    <message>
        <source>HVX7000</source>
        <translation>HVX7000</translation>
    </message>
</context>
<context>
    <name>InputConfiguration</name>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Configuration 1</source>
        <translation>Konfiguracja 1</translation>
    </message>
    <message>
        <source>Configuration 2</source>
        <translation>Konfiguracja 2</translation>
    </message>
    <message>
        <source>Configuration 3</source>
        <translation>Konfiguracja 3</translation>
    </message>
    <message>
        <source>Configuration 4</source>
        <translation>Konfiguracja 4</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
</context>
<context>
    <name>InputDevice</name>
    <message>
        <source>Head</source>
        <translation>Głowica</translation>
    </message>
    <message>
        <source>Head Temp Probe</source>
        <translation>Czujnik temperatury głowicy</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Ciśnienie otoczenia</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura otoczenia</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Wilgotność względna</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometr</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Czujnik próżni</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Wybierz urządzenie</translation>
    </message>
</context>
<context>
    <name>InputDhcp</name>
    <message>
        <source>Select DHCP</source>
        <translation>Wybierz DHCP</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>InputDirection</name>
    <message>
        <source>Select Cal Direction</source>
        <translation>Wybierz kierunek kal.</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Upscale/Downscale</source>
        <translation>W górę/W dół</translation>
    </message>
</context>
<context>
    <name>InputEcho</name>
    <message>
        <source>Select Echo</source>
        <translation>Wybierz echo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>InputFiles</name>
    <message>
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Copying head data file to USB.</source>
        <translation>Kopiowanie pliku danych głowicy na USB.</translation>
    </message>
    <message>
        <source>Successfully copied one file to USB</source>
        <translation>Pomyślnie skopiowano jeden plik na USB</translation>
    </message>
    <message>
        <source>Error: unable to copy file to USB</source>
        <translation>Błąd: nie można skopiować pliku na USB</translation>
    </message>
    <message>
        <source>Copying head data file from USB.</source>
        <translation>Kopiowanie pliku danych głowicy z USB.</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>Odblokuj kalibrację, aby kopiować pliki głowic z USB</translation>
    </message>
    <message>
        <source>Error: head file version not recognized. File not copied</source>
        <translation>Błąd: nierozpoznana wersja pliku głowicy. Plik nie został skopiowany</translation>
    </message>
    <message>
        <source>Error: invalid file selected. File not copied from USB</source>
        <translation>Błąd: wybrano nieprawidłowy plik. Plik nie został skopiowany z USB</translation>
    </message>
    <message>
        <source>Successfully copied one file from USB</source>
        <translation>Pomyślnie skopiowano jeden plik z USB</translation>
    </message>
    <message>
        <source>Error: unable to copy file from USB</source>
        <translation>Błąd: nie można skopiować pliku z USB</translation>
    </message>
</context>
<context>
    <name>InputFilter</name>
    <message>
        <source>Select Filter</source>
        <translation>Wybierz filtr</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niski</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
</context>
<context>
    <name>InputHead</name>
    <message>
        <source>Select Head</source>
        <translation>Wybierz głowicę</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Warning! Invalid head selected. Unable to load.</source>
        <translation>Uwaga! Wybrano nieprawidłową głowicę. Nie można wczytać.</translation>
    </message>
    <message>
        <source>Gauge head selection not allowed when base is under vacuum.</source>
        <translation>Wybór głowicy względnej niedozwolony, gdy podstawa jest pod próżnią.</translation>
    </message>
    <message>
        <source>Warning! Absolute head not compatible with gauge base.

Continue?</source>
        <translation>Uwaga! Głowica absolutna nie pasuje do podstawy względnej.

Kontynuować?</translation>
    </message>
    <message>
        <source>Delete this head data file?</source>
        <translation>Usunąć ten plik danych głowicy?</translation>
    </message>
    <message>
        <source>Error deleting file</source>
        <translation>Błąd usuwania pliku</translation>
    </message>
    <message>
        <source>Head file deleted</source>
        <translation>Plik głowicy usunięty</translation>
    </message>
</context>
<context>
    <name>InputInformation</name>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
</context>
<context>
    <name>InputKeyboard</name>
    <message>
        <source>Enter Value</source>
        <translation>Wprowadź wartość</translation>
    </message>
    <message>
        <source>.</source>
        <translation>,</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
</context>
<context>
    <name>InputKnUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Wybierz jednostki</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>psi</source>
        <translation>psi</translation>
    </message>
</context>
<context>
    <name>InputLanguage</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>InputMassUnits</name>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramy</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramy</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Funty</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Uncje</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Zliczenia</translation>
    </message>
    <message>
        <source>Select Mass Units</source>
        <translation>Wybierz jednostkę masy</translation>
    </message>
</context>
<context>
    <name>InputMenu</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Warning! Changes will be lost.

Continue?</source>
        <translation>Uwaga! Zmiany zostaną utracone.

Kontynuować?</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>Uwaga! Zmiany liniowości zostaną utracone.

Kontynuować?</translation>
    </message>
    <message>
        <source>Restart load cell?</source>
        <translation>Uruchomić ponownie przetwornik siły?</translation>
    </message>
    <message>
        <source>Perform touchscreen calibration?</source>
        <translation>Przeprowadzić kalibrację ekranu dotykowego?</translation>
    </message>
</context>
<context>
    <name>InputModel</name>
    <message>
        <source>Select Model</source>
        <translation>Wybierz model</translation>
    </message>
    <message>
        <source>Legacy 720</source>
        <translation>Legacy 720</translation>
    </message>
    <message>
        <source>Legacy 721</source>
        <translation>Legacy 721</translation>
    </message>
    <message>
        <source>Legacy 740</source>
        <translation>Legacy 740</translation>
    </message>
    <message>
        <source>Legacy 760</source>
        <translation>Legacy 760</translation>
    </message>
    <message>
        <source>KLT2600G</source>
        <translation>KLT2600G</translation>
    </message>
    <message>
        <source>KLT2600A</source>
        <translation>KLT2600A</translation>
    </message>
</context>
<context>
    <name>InputMotorDirection</name>
    <message>
        <source>Select Motor Direction</source>
        <translation>Wybierz kierunek silnika</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Zgodnie z ruchem wskazówek</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>Przeciwnie do ruchu wskazówek</translation>
    </message>
</context>
<context>
    <name>InputMotorType</name>
    <message>
        <source>Select Motor Type</source>
        <translation>Wybierz typ silnika</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>Szczotkowy</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>Bezszczotkowy</translation>
    </message>
</context>
<context>
    <name>InputNag</name>
    <message>
        <source>Do not show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>LEWO</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>PRAWO</translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation>PRZERWIJ</translation>
    </message>
</context>
<context>
    <name>InputOption</name>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>InputPressureType</name>
    <message>
        <source>Select Pressure Type</source>
        <translation>Wybierz typ ciśnienia</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolutne</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Względne</translation>
    </message>
    <message>
        <source>Bi Directional</source>
        <translation>Dwukierunkowe</translation>
    </message>
</context>
<context>
    <name>InputRateUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Wybierz jednostki</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 godziny</translation>
    </message>
</context>
<context>
    <name>InputResolution</name>
    <message>
        <source>Select Resolution</source>
        <translation>Wybierz rozdzielczość</translation>
    </message>
    <message>
        <source>8 Digits</source>
        <translation>8 cyfr</translation>
    </message>
    <message>
        <source>7 Digits</source>
        <translation>7 cyfr</translation>
    </message>
    <message>
        <source>6 Digits</source>
        <translation>6 cyfr</translation>
    </message>
    <message>
        <source>5 Digits</source>
        <translation>5 cyfr</translation>
    </message>
</context>
<context>
    <name>InputSerialFormat</name>
    <message>
        <source>Select Serial Format</source>
        <translation>Wybierz format szeregowy</translation>
    </message>
    <message>
        <source>8 Data Bits</source>
        <translation>8 bitów danych</translation>
    </message>
    <message>
        <source>7 Data Bits</source>
        <translation>7 bitów danych</translation>
    </message>
    <message>
        <source>2 Stop Bits</source>
        <translation>2 bity stopu</translation>
    </message>
    <message>
        <source>1 Stop Bit</source>
        <translation>1 bit stopu</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Brak parzystości</translation>
    </message>
    <message>
        <source>Even Parity</source>
        <translation>Parzystość parzysta</translation>
    </message>
    <message>
        <source>Odd Parity</source>
        <translation>Parzystość nieparzysta</translation>
    </message>
</context>
<context>
    <name>InputTempUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Wybierz jednostki</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>°R</source>
        <translation>°R</translation>
    </message>
</context>
<context>
    <name>InputTerminationChar</name>
    <message>
        <source>Select Termination</source>
        <translation>Wybierz zakończenie</translation>
    </message>
    <message>
        <source>&lt;cr&gt;&lt;lf&gt;</source>
        <translation>&lt;cr&gt;&lt;lf&gt;</translation>
    </message>
    <message>
        <source>&lt;cr&gt;</source>
        <translation>&lt;cr&gt;</translation>
    </message>
    <message>
        <source>&lt;lf&gt;</source>
        <translation>&lt;lf&gt;</translation>
    </message>
</context>
<context>
    <name>InputUnits</name>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>mbar</source>
        <translation>mbar</translation>
    </message>
    <message>
        <source>Pa</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>hPa</source>
        <translation>hPa</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>MPa</source>
        <translation>MPa</translation>
    </message>
    <message>
        <source>mm H₂O @ 4C</source>
        <translation>mm H₂O @ 4C</translation>
    </message>
    <message>
        <source>cm H₂O @ 4C</source>
        <translation>cm H₂O @ 4C</translation>
    </message>
    <message>
        <source>m H₂O @ 4C</source>
        <translation>m H₂O @ 4C</translation>
    </message>
    <message>
        <source>mm H₂O @ 20C</source>
        <translation>mm H₂O @ 20C</translation>
    </message>
    <message>
        <source>cm H₂O @ 20C</source>
        <translation>cm H₂O @ 20C</translation>
    </message>
    <message>
        <source>m H₂O @ 20C</source>
        <translation>m H₂O @ 20C</translation>
    </message>
    <message>
        <source>m Sea Water</source>
        <translation>m wody morskiej</translation>
    </message>
    <message>
        <source>mm Hg @ 0C</source>
        <translation>mm Hg @ 0C</translation>
    </message>
    <message>
        <source>cm Hg @ 0C</source>
        <translation>cm Hg @ 0C</translation>
    </message>
    <message>
        <source>m Hg @ 0C</source>
        <translation>m Hg @ 0C</translation>
    </message>
    <message>
        <source>torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>mtorr</source>
        <translation>mtorr</translation>
    </message>
    <message>
        <source>dynes/cm²</source>
        <translation>dyn/cm²</translation>
    </message>
    <message>
        <source>grams/cm²</source>
        <translation>gramy/cm²</translation>
    </message>
    <message>
        <source>kg/cm²</source>
        <translation>kg/cm²</translation>
    </message>
    <message>
        <source>kg/m²</source>
        <translation>kg/m²</translation>
    </message>
    <message>
        <source>μHg @0C</source>
        <translation>μHg @0C</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Użytkownik 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Użytkownik 2</translation>
    </message>
    <message>
        <source>psi</source>
        <translation>psi</translation>
    </message>
    <message>
        <source>inHg @ 0C</source>
        <translation>inHg @ 0C</translation>
    </message>
    <message>
        <source>inHg @ 60F</source>
        <translation>inHg @ 60F</translation>
    </message>
    <message>
        <source>inH₂O @ 4C</source>
        <translation>inH₂O @ 4C</translation>
    </message>
    <message>
        <source>inH₂O @ 20C</source>
        <translation>inH₂O @ 20C</translation>
    </message>
    <message>
        <source>inH₂O @ 60F</source>
        <translation>inH₂O @ 60F</translation>
    </message>
    <message>
        <source>ftH₂O @ 4C</source>
        <translation>ftH₂O @ 4C</translation>
    </message>
    <message>
        <source>ftH₂O @ 20C</source>
        <translation>ftH₂O @ 20C</translation>
    </message>
    <message>
        <source>ftH₂O @ 60F</source>
        <translation>ftH₂O @ 60F</translation>
    </message>
    <message>
        <source>in Sea Water</source>
        <translation>in wody morskiej</translation>
    </message>
    <message>
        <source>osi</source>
        <translation>osi</translation>
    </message>
    <message>
        <source>psf</source>
        <translation>psf</translation>
    </message>
    <message>
        <source>tsi</source>
        <translation>tsi</translation>
    </message>
    <message>
        <source>tsf</source>
        <translation>tsf</translation>
    </message>
    <message>
        <source>atm</source>
        <translation>atm</translation>
    </message>
    <message>
        <source>ft Sea Water</source>
        <translation>ft wody morskiej</translation>
    </message>
    <message>
        <source>% Full Scale</source>
        <translation>% pełnej skali</translation>
    </message>
    <message>
        <source>Select Units</source>
        <translation>Wybierz jednostki</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperialne</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metryczne</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sending load cell initial query</source>
        <translation>Wysyłanie zapytania początkowego do czujnika tensometrycznego</translation>
    </message>
    <message>
        <source>Waiting for load cell response</source>
        <translation>Oczekiwanie na odpowiedź czujnika tensometrycznego</translation>
    </message>
    <message>
        <source>Sending id query</source>
        <translation>Wysyłanie zapytania o identyfikator</translation>
    </message>
    <message>
        <source>Waiting for id response</source>
        <translation>Oczekiwanie na odpowiedź z identyfikatorem</translation>
    </message>
    <message>
        <source>Load cell not found</source>
        <translation>Nie znaleziono czujnika tensometrycznego</translation>
    </message>
    <message>
        <source>Setting mode</source>
        <translation>Ustawianie trybu</translation>
    </message>
    <message>
        <source>Reading mode</source>
        <translation>Odczyt trybu</translation>
    </message>
    <message>
        <source>Setting zero</source>
        <translation>Ustawianie zera</translation>
    </message>
    <message>
        <source>Waiting zero response</source>
        <translation>Oczekiwanie na odpowiedź zerowania</translation>
    </message>
    <message>
        <source>Writing parameters</source>
        <translation>Zapisywanie parametrów</translation>
    </message>
    <message>
        <source>Setting units</source>
        <translation>Ustawianie jednostek</translation>
    </message>
    <message>
        <source>Reading units response</source>
        <translation>Odczyt odpowiedzi o jednostkach</translation>
    </message>
    <message>
        <source>Configuring internal calibration</source>
        <translation>Konfigurowanie kalibracji wewnętrznej</translation>
    </message>
    <message>
        <source>Waiting internal calibration response</source>
        <translation>Oczekiwanie na odpowiedź kalibracji wewnętrznej</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Defaults loaded successfully</source>
        <translation>Wartości domyślne wczytane pomyślnie</translation>
    </message>
    <message>
        <source>Configuration 1 saved successfully</source>
        <translation>Konfiguracja 1 zapisana pomyślnie</translation>
    </message>
    <message>
        <source>Configuration 2 saved successfully</source>
        <translation>Konfiguracja 2 zapisana pomyślnie</translation>
    </message>
    <message>
        <source>Configuration 3 saved successfully</source>
        <translation>Konfiguracja 3 zapisana pomyślnie</translation>
    </message>
    <message>
        <source>Configuration 4 saved successfully</source>
        <translation>Konfiguracja 4 zapisana pomyślnie</translation>
    </message>
    <message>
        <source>Configuration 1 loaded successfully</source>
        <translation>Konfiguracja 1 wczytana pomyślnie</translation>
    </message>
    <message>
        <source>Configuration 2 loaded successfully</source>
        <translation>Konfiguracja 2 wczytana pomyślnie</translation>
    </message>
    <message>
        <source>Configuration 3 loaded successfully</source>
        <translation>Konfiguracja 3 wczytana pomyślnie</translation>
    </message>
    <message>
        <source>Configuration 4 loaded successfully</source>
        <translation>Konfiguracja 4 wczytana pomyślnie</translation>
    </message>
    <message>
        <source>Nonvolatile backup success</source>
        <translation>Kopia zapasowa pamięci nieulotnej wykonana pomyślnie</translation>
    </message>
    <message>
        <source>Nonvolatile restore success</source>
        <translation>Przywracanie pamięci nieulotnej zakończone pomyślnie</translation>
    </message>
    <message>
        <source>Sanitize success. Please reboot the instrument</source>
        <translation>Czyszczenie zakończone pomyślnie. Uruchom ponownie urządzenie</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Plik: </translation>
    </message>
    <message>
        <source>has an invalid checksum</source>
        <translation>ma nieprawidłową sumę kontrolną</translation>
    </message>
    <message>
        <source>has invalid contents</source>
        <translation>ma nieprawidłową zawartość</translation>
    </message>
    <message>
        <source>has an unrecognized version</source>
        <translation>ma nierozpoznaną wersję</translation>
    </message>
    <message>
        <source>doesn&apos;t have a problem</source>
        <translation>nie ma problemu</translation>
    </message>
    <message>
        <source>Would you like to delete it?</source>
        <translation>Czy chcesz go usunąć?</translation>
    </message>
    <message>
        <source> head files are out of sync.
</source>
        <translation> pliki głowicy nie są zsynchronizowane.
</translation>
    </message>
    <message>
        <source>Left is a smarthead.
</source>
        <translation>Lewa to głowica inteligentna.
</translation>
    </message>
    <message>
        <source>Right is a smarthead.
</source>
        <translation>Prawa to głowica inteligentna.
</translation>
    </message>
    <message>
        <source>Right is a USB file.
</source>
        <translation>Prawa to plik USB.
</translation>
    </message>
    <message>
        <source>
Which copy to keep?

</source>
        <translation>
Którą kopię zachować?

</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source> more ...
</source>
        <translation> więcej ...
</translation>
    </message>
    <message>
        <source>Sync successful
</source>
        <translation>Synchronizacja udana
</translation>
    </message>
    <message>
        <source>Sync failed
</source>
        <translation>Synchronizacja nieudana
</translation>
    </message>
    <message>
        <source>Please select a head before starting the motor.</source>
        <translation>Przed uruchomieniem silnika wybierz głowicę.</translation>
    </message>
    <message>
        <source>Verifying Smart Head</source>
        <translation>Weryfikacja inteligentnej głowicy</translation>
    </message>
    <message>
        <source>Smart head initialization</source>
        <translation>Inicjalizacja inteligentnej głowicy</translation>
    </message>
    <message>
        <source>Smart head initialization
Stopping motor</source>
        <translation>Inicjalizacja inteligentnej głowicy
Zatrzymywanie silnika</translation>
    </message>
    <message>
        <source>Reading from Smart Head</source>
        <translation>Odczyt z inteligentnej głowicy</translation>
    </message>
    <message>
        <source>Reading Smart Head Backup</source>
        <translation>Odczyt kopii inteligentnej głowicy</translation>
    </message>
    <message>
        <source>Timeout while reading from Smart Head</source>
        <translation>Przekroczenie czasu odczytu z inteligentnej głowicy</translation>
    </message>
    <message>
        <source>Finished verifying Smart Head</source>
        <translation>Zakończono weryfikację inteligentnej głowicy</translation>
    </message>
    <message>
        <source>Finished reading from Smart Head</source>
        <translation>Zakończono odczyt z inteligentnej głowicy</translation>
    </message>
    <message>
        <source>Verifying from Smart Head Failed</source>
        <translation>Weryfikacja inteligentnej głowicy nie powiodła się</translation>
    </message>
    <message>
        <source>Reading from Smart Head Failed</source>
        <translation>Odczyt z inteligentnej głowicy nie powiódł się</translation>
    </message>
    <message>
        <source>Restoring last good data to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>Przywracanie ostatnich poprawnych danych do inteligentnej głowicy.

Nie odłączaj głowicy ani zasilania.</translation>
    </message>
    <message>
        <source>Writing to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>Zapis do inteligentnej głowicy.

Nie odłączaj głowicy ani zasilania.</translation>
    </message>
    <message>
        <source>Error while writing to Smart Head. Plug smart head back in and press OK.</source>
        <translation>Błąd zapisu do inteligentnej głowicy. Podłącz głowicę ponownie i naciśnij OK.</translation>
    </message>
    <message>
        <source>Writing to Smart Head complete</source>
        <translation>Zakończono zapis do inteligentnej głowicy</translation>
    </message>
    <message>
        <source>Zero not performed.</source>
        <translation>Zerowanie nie zostało wykonane.</translation>
    </message>
    <message>
        <source>Zero upper limit exceeded.</source>
        <translation>Przekroczono górną granicę zerowania.</translation>
    </message>
    <message>
        <source>Zero lower limit exceeded.</source>
        <translation>Przekroczono dolną granicę zerowania.</translation>
    </message>
    <message>
        <source>Zero process timeout.</source>
        <translation>Przekroczono czas zerowania.</translation>
    </message>
    <message>
        <source>Zero failed. Loadcell error.</source>
        <translation>Zerowanie nieudane. Błąd przetwornika.</translation>
    </message>
    <message>
        <source>Span process not started.</source>
        <translation>Kalibracja zakresu nie została rozpoczęta.</translation>
    </message>
    <message>
        <source>Span process error.</source>
        <translation>Błąd kalibracji zakresu.</translation>
    </message>
    <message>
        <source>Span process aborted.</source>
        <translation>Kalibracja zakresu przerwana.</translation>
    </message>
    <message>
        <source>Span process timeout.</source>
        <translation>Przekroczono czas kalibracji zakresu.</translation>
    </message>
    <message>
        <source>Span failed. Loadcell error.</source>
        <translation>Kalibracja zakresu nieudana. Błąd przetwornika.</translation>
    </message>
    <message>
        <source>Tare not performed.</source>
        <translation>Tarowanie nie zostało wykonane.</translation>
    </message>
    <message>
        <source>Tare upper limit exceeded.</source>
        <translation>Przekroczono górną granicę tarowania.</translation>
    </message>
    <message>
        <source>Tare lower limit exceeded.</source>
        <translation>Przekroczono dolną granicę tarowania.</translation>
    </message>
    <message>
        <source>Tare process timeout.</source>
        <translation>Przekroczono czas tarowania.</translation>
    </message>
    <message>
        <source>Tare failed. Loadcell error.</source>
        <translation>Tarowanie nieudane. Błąd przetwornika.</translation>
    </message>
    <message>
        <source>Cal Test not performed.</source>
        <translation>Test kalibracji nie został wykonany.</translation>
    </message>
    <message>
        <source>Cal Test not possible.</source>
        <translation>Test kalibracji niemożliwy.</translation>
    </message>
    <message>
        <source>Cal Test aborted.</source>
        <translation>Test kalibracji przerwany.</translation>
    </message>
    <message>
        <source>Cal Test process timeout.</source>
        <translation>Przekroczono czas testu kalibracji.</translation>
    </message>
    <message>
        <source>Cal Test failed. Loadcell error.</source>
        <translation>Test kalibracji nieudany. Błąd przetwornika.</translation>
    </message>
    <message>
        <source>Exercise process not started.</source>
        <translation>Ćwiczenie nie zostało rozpoczęte.</translation>
    </message>
    <message>
        <source>Exercise process timeout.</source>
        <translation>Przekroczono czas ćwiczenia.</translation>
    </message>
    <message>
        <source>Exercise process error.</source>
        <translation>Błąd ćwiczenia.</translation>
    </message>
    <message>
        <source>Exercise failed. Loadcell error.</source>
        <translation>Ćwiczenie nieudane. Błąd przetwornika.</translation>
    </message>
    <message>
        <source>Zero process started.</source>
        <translation>Zerowanie rozpoczęte.</translation>
    </message>
    <message>
        <source>Zero process successful.</source>
        <translation>Zerowanie udane.</translation>
    </message>
    <message>
        <source>Zero process failed.</source>
        <translation>Zerowanie nieudane.</translation>
    </message>
    <message>
        <source>Span process started.</source>
        <translation>Kalibracja zakresu rozpoczęta.</translation>
    </message>
    <message>
        <source>Please stack weight :</source>
        <translation>Proszę nałożyć odważnik :</translation>
    </message>
    <message>
        <source>Span process successful.</source>
        <translation>Kalibracja zakresu udana.</translation>
    </message>
    <message>
        <source>Span process failed.</source>
        <translation>Kalibracja zakresu nieudana.</translation>
    </message>
    <message>
        <source>Exercise Load Cell process started.</source>
        <translation>Ćwiczenie przetwornika rozpoczęte.</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Tare process started.</source>
        <translation>Tarowanie rozpoczęte.</translation>
    </message>
    <message>
        <source>Tare process successful.</source>
        <translation>Tarowanie udane.</translation>
    </message>
    <message>
        <source>Tare process failed.</source>
        <translation>Tarowanie nieudane.</translation>
    </message>
    <message>
        <source>Cal Test process started.</source>
        <translation>Test kalibracji rozpoczęty.</translation>
    </message>
    <message>
        <source>Cal Test process successful.</source>
        <translation>Test kalibracji udany.</translation>
    </message>
    <message>
        <source>Cal Test process failed.</source>
        <translation>Test kalibracji nieudany.</translation>
    </message>
</context>
</TS>
