<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppData</name>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>EMM Baro</source>
        <translation>EMM Baro</translation>
    </message>
    <message>
        <source>EMM Temp</source>
        <translation>EMM Temp.</translation>
    </message>
    <message>
        <source>EMM Humidity</source>
        <translation>EMM Feuchte</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>Kopftemp.</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>Restdruck</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Gasdichte</translation>
    </message>
    <message>
        <source>Distortion Corr.</source>
        <translation>Verformungskorr.</translation>
    </message>
    <message>
        <source>Gravity Corr.</source>
        <translation>Schwerekorr.</translation>
    </message>
    <message>
        <source>Temp Corr.</source>
        <translation>Temperaturkorr.</translation>
    </message>
    <message>
        <source>Density Corr.</source>
        <translation>Dichtekorr.</translation>
    </message>
    <message>
        <source>Kn</source>
        <translation>Kn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
</context>
<context>
    <name>AppHeadData</name>
    <message>
        <source>Head:</source>
        <translation>Kopf:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>P/C S/N:</source>
        <translation>K/Z S/N:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Kn Units:</source>
        <translation>Kn-Einheiten:</translation>
    </message>
    <message>
        <source>Kn Absolute:</source>
        <translation>Kn absolut:</translation>
    </message>
    <message>
        <source>Kn Gauge:</source>
        <translation>Kn relativ:</translation>
    </message>
    <message>
        <source>λ:</source>
        <translation>λ:</translation>
    </message>
    <message>
        <source>TC:</source>
        <translation>TK:</translation>
    </message>
    <message>
        <source>ρ:</source>
        <translation>ρ:</translation>
    </message>
    <message>
        <source>Motor Type:</source>
        <translation>Motortyp:</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>Motorgrenze:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Genauigkeit:</translation>
    </message>
    <message>
        <source>Pressure Type:</source>
        <translation>Druckart:</translation>
    </message>
    <message>
        <source>Head Information</source>
        <translation>Kopfinformation</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>Motorgrenze</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Fehler beim Speichern der Kopfdaten</translation>
    </message>
    <message>
        <source>Please Note:

Head and base must be calibrated as a matched pair for the &quot;Premium&quot; uncertainty to be valid. Uncertainty set to &quot;Standard&quot; level.</source>
        <translation>Bitte beachten:

Kopf und Basis müssen als Paar kalibriert sein, damit die Unsicherheit &quot;Premium&quot; gilt. Unsicherheit auf Stufe &quot;Standard&quot; gesetzt.</translation>
    </message>
</context>
<context>
    <name>AppreferenceLevel</name>
    <message>
        <source>Reference Level</source>
        <translation>Bezugshöhe</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Gas Temperature</source>
        <translation>Gastemperatur</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>Örtliche Schwere</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Gasdichte</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Stickstoff</translation>
    </message>
    <message>
        <source>Dry Air</source>
        <translation>Trockene Luft</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdef.</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
</context>
<context>
    <name>InputAuxiliary</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>Secondary Units</source>
        <translation>Zweiteinheiten</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Kopftemperatur</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Umgebungsfeuchte</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Umgebungsdruck</translation>
    </message>
    <message>
        <source>Residual Pressure</source>
        <translation>Restdruck</translation>
    </message>
    <message>
        <source>Uncertainty</source>
        <translation>Unsicherheit</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>Head Linearity</source>
        <translation>Kopflinearität</translation>
    </message>
    <message>
        <source>Time since zero</source>
        <translation>Zeit seit Nullung</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Auxiliary Display</source>
        <translation>Zusatzanzeige</translation>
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
    <name>InputHead</name>
    <message>
        <source>Select Head</source>
        <translation>Kopf wählen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Warning! Invalid head selected. Unable to load.</source>
        <translation>Warnung! Ungültiger Kopf gewählt. Laden nicht möglich.</translation>
    </message>
    <message>
        <source>Gauge head selection not allowed when base is under vacuum.</source>
        <translation>Relativkopf kann nicht gewählt werden, solange die Basis unter Vakuum steht.</translation>
    </message>
    <message>
        <source>Warning! Absolute head not compatible with gauge base.

Continue?</source>
        <translation>Warnung! Absolutkopf passt nicht zur Relativbasis.

Fortfahren?</translation>
    </message>
    <message>
        <source>Delete this head data file?</source>
        <translation>Diese Kopfdatendatei löschen?</translation>
    </message>
    <message>
        <source>Error deleting file</source>
        <translation>Fehler beim Löschen der Datei</translation>
    </message>
    <message>
        <source>Head file deleted</source>
        <translation>Kopfdatei gelöscht</translation>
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
