<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>InputBoolean</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>InputBrightness</name>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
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
        <translation>Filter wählen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>InputInformation</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>InputKeyboard</name>
    <message>
        <source>Enter Value</source>
        <translation>Wert eingeben</translation>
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
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>InputNag</name>
    <message>
        <source>Do not show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>LINKS</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>RECHTS</translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation>ABBRUCH</translation>
    </message>
</context>
<context>
    <name>InputResolution</name>
    <message>
        <source>Select Resolution</source>
        <translation>Auflösung wählen</translation>
    </message>
    <message>
        <source>8 Digits</source>
        <translation>8 Stellen</translation>
    </message>
    <message>
        <source>7 Digits</source>
        <translation>7 Stellen</translation>
    </message>
    <message>
        <source>6 Digits</source>
        <translation>6 Stellen</translation>
    </message>
    <message>
        <source>5 Digits</source>
        <translation>5 Stellen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sending load cell initial query</source>
        <translation>Erste Abfrage an die Wägezelle wird gesendet</translation>
    </message>
    <message>
        <source>Waiting for load cell response</source>
        <translation>Warten auf Antwort der Wägezelle</translation>
    </message>
    <message>
        <source>Sending id query</source>
        <translation>Kennungsabfrage wird gesendet</translation>
    </message>
    <message>
        <source>Waiting for id response</source>
        <translation>Warten auf Kennungsantwort</translation>
    </message>
    <message>
        <source>Load cell not found</source>
        <translation>Wägezelle nicht gefunden</translation>
    </message>
    <message>
        <source>Setting mode</source>
        <translation>Modus wird eingestellt</translation>
    </message>
    <message>
        <source>Reading mode</source>
        <translation>Modus wird gelesen</translation>
    </message>
    <message>
        <source>Setting zero</source>
        <translation>Nullpunkt wird gesetzt</translation>
    </message>
    <message>
        <source>Waiting zero response</source>
        <translation>Warten auf Antwort zum Nullpunkt</translation>
    </message>
    <message>
        <source>Writing parameters</source>
        <translation>Parameter werden geschrieben</translation>
    </message>
    <message>
        <source>Setting units</source>
        <translation>Einheiten werden eingestellt</translation>
    </message>
    <message>
        <source>Reading units response</source>
        <translation>Antwort zu den Einheiten wird gelesen</translation>
    </message>
    <message>
        <source>Configuring internal calibration</source>
        <translation>Interne Kalibrierung wird eingerichtet</translation>
    </message>
    <message>
        <source>Waiting internal calibration response</source>
        <translation>Warten auf Antwort der internen Kalibrierung</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Defaults loaded successfully</source>
        <translation>Standardwerte erfolgreich geladen</translation>
    </message>
    <message>
        <source>Configuration 1 saved successfully</source>
        <translation>Konfiguration 1 erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Configuration 2 saved successfully</source>
        <translation>Konfiguration 2 erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Configuration 3 saved successfully</source>
        <translation>Konfiguration 3 erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Configuration 4 saved successfully</source>
        <translation>Konfiguration 4 erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Configuration 1 loaded successfully</source>
        <translation>Konfiguration 1 erfolgreich geladen</translation>
    </message>
    <message>
        <source>Configuration 2 loaded successfully</source>
        <translation>Konfiguration 2 erfolgreich geladen</translation>
    </message>
    <message>
        <source>Configuration 3 loaded successfully</source>
        <translation>Konfiguration 3 erfolgreich geladen</translation>
    </message>
    <message>
        <source>Configuration 4 loaded successfully</source>
        <translation>Konfiguration 4 erfolgreich geladen</translation>
    </message>
    <message>
        <source>Nonvolatile backup success</source>
        <translation>Sicherung des nichtflüchtigen Speichers erfolgreich</translation>
    </message>
    <message>
        <source>Nonvolatile restore success</source>
        <translation>Wiederherstellung des nichtflüchtigen Speichers erfolgreich</translation>
    </message>
    <message>
        <source>Sanitize success. Please reboot the instrument</source>
        <translation>Löschen erfolgreich. Bitte das Gerät neu starten</translation>
    </message>
</context>
</TS>
