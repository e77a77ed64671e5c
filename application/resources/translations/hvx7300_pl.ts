<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
    <name>AppInstallerProgress</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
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
</context>
</TS>
