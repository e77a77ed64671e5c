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
</context>
</TS>
