<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
</context>
</TS>
