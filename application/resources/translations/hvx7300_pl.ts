<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
