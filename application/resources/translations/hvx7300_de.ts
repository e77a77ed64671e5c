<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppHead</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Head Settings</source>
        <translation>Kopfeinstellungen</translation>
    </message>
    <message>
        <source>Selected Head</source>
        <translation>Gewählter Kopf</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Piston/Cylinder Serial Number</source>
        <translation>Seriennummer Kolben/Zylinder</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Kn Units</source>
        <translation>Kn-Einheiten</translation>
    </message>
    <message>
        <source>Kn Absolute</source>
        <translation>Kn absolut</translation>
    </message>
    <message>
        <source>Kn Gauge</source>
        <translation>Kn relativ</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Druckart</translation>
    </message>
    <message>
        <source>Piston Temperature Coefficient</source>
        <translation>Temperaturkoeffizient des Kolbens</translation>
    </message>
    <message>
        <source>P/C Mass Density</source>
        <translation>Massendichte K/Z</translation>
    </message>
    <message>
        <source>Distortion Coefficient (λ)</source>
        <translation>Verformungskoeffizient (λ)</translation>
    </message>
    <message>
        <source>Motor Type</source>
        <translation>Motortyp</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>Motorgrenze</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Motordrehzahl</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>Lokale Schwerkraft</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Restore
Backup</source>
        <translation>Sicherung
wiederherstellen</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Relativ</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>Mit Bürsten</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>Bürstenlos</translation>
    </message>
    <message>
        <source>A head with that serial number already exists</source>
        <translation>Ein Kopf mit dieser Seriennummer ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Changing the range will reset the linearity for this head.  Proceed?</source>
        <translation>Eine Änderung des Bereichs setzt die Linearität dieses Kopfes zurück.  Fortfahren?</translation>
    </message>
    <message>
        <source>Save to smart head?</source>
        <translation>In den Smart Head speichern?</translation>
    </message>
    <message>
        <source>Create new head data file?</source>
        <translation>Neue Kopfdatendatei anlegen?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>Kopfdaten speichern?</translation>
    </message>
    <message>
        <source>Smart head saved successfully</source>
        <translation>Smart Head erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Error saving to smart head</source>
        <translation>Fehler beim Speichern in den Smart Head</translation>
    </message>
    <message>
        <source>Head file created</source>
        <translation>Kopfdatei angelegt</translation>
    </message>
    <message>
        <source>Error creating file</source>
        <translation>Fehler beim Anlegen der Datei</translation>
    </message>
    <message>
        <source>Head data saved successfully</source>
        <translation>Kopfdaten erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Fehler beim Speichern der Kopfdaten</translation>
    </message>
    <message>
        <source>A file with that name already exists.  Overwrite?</source>
        <translation>Eine Datei mit diesem Namen ist bereits vorhanden.  Überschreiben?</translation>
    </message>
    <message>
        <source>Restore Backup Smart Head?

This will restore all factory data (calibration, Kn values, motor speed, motor limit, accuracy etc.)</source>
        <translation>Sicherung des Smart Head wiederherstellen?

Dabei werden alle Werksdaten wiederhergestellt (Kalibrierung, Kn-Werte, Motordrehzahl, Motorgrenze, Genauigkeit usw.)</translation>
    </message>
</context>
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
    <message>
        <source>Verifying Smart Head</source>
        <translation>Smart Head wird geprüft</translation>
    </message>
    <message>
        <source>Smart head initialization</source>
        <translation>Smart Head wird initialisiert</translation>
    </message>
    <message>
        <source>Smart head initialization
Stopping motor</source>
        <translation>Smart Head wird initialisiert
Motor wird angehalten</translation>
    </message>
    <message>
        <source>Reading from Smart Head</source>
        <translation>Smart Head wird gelesen</translation>
    </message>
    <message>
        <source>Reading Smart Head Backup</source>
        <translation>Sicherung des Smart Head wird gelesen</translation>
    </message>
    <message>
        <source>Timeout while reading from Smart Head</source>
        <translation>Zeitüberschreitung beim Lesen des Smart Head</translation>
    </message>
    <message>
        <source>Finished verifying Smart Head</source>
        <translation>Prüfung des Smart Head abgeschlossen</translation>
    </message>
    <message>
        <source>Finished reading from Smart Head</source>
        <translation>Lesen des Smart Head abgeschlossen</translation>
    </message>
    <message>
        <source>Verifying from Smart Head Failed</source>
        <translation>Prüfung des Smart Head fehlgeschlagen</translation>
    </message>
    <message>
        <source>Reading from Smart Head Failed</source>
        <translation>Lesen des Smart Head fehlgeschlagen</translation>
    </message>
    <message>
        <source>Restoring last good data to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>Letzte gültige Daten werden in den Smart Head zurückgeschrieben.

Smart Head nicht abziehen und Stromversorgung nicht trennen.</translation>
    </message>
    <message>
        <source>Writing to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>Smart Head wird beschrieben.

Smart Head nicht abziehen und Stromversorgung nicht trennen.</translation>
    </message>
    <message>
        <source>Error while writing to Smart Head. Plug smart head back in and press OK.</source>
        <translation>Fehler beim Beschreiben des Smart Head. Smart Head wieder einstecken und OK drücken.</translation>
    </message>
    <message>
        <source>Writing to Smart Head complete</source>
        <translation>Beschreiben des Smart Head abgeschlossen</translation>
    </message>
</context>
</TS>
