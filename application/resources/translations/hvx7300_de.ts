<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppCalData</name>
    <message>
        <source>Cal Data</source>
        <translation>Kal.-Daten</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Gerät wählen</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Druckart</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Piston Cylinder Serial Number</source>
        <translation>Seriennr. Kolben/Zylinder</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nullpunkt</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Spanne</translation>
    </message>
    <message>
        <source>Date of Cal</source>
        <translation>Kal.-Datum</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Zertifikat</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>Werkskal. wiederherstellen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Kopftemperatur</translation>
    </message>
    <message>
        <source>No Probe Found</source>
        <translation>Kein Fühler gefunden</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Umgebungsdruck</translation>
    </message>
    <message>
        <source>No Sensor Found</source>
        <translation>Kein Sensor gefunden</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometer</translation>
    </message>
    <message>
        <source>No Barometer Found</source>
        <translation>Kein Barometer gefunden</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Vakuumsensor</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Relativ</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>No Head Selected</source>
        <translation>Kein Kopf gewählt</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>Werkskalibrierung wiederherstellen?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>Kopfdaten speichern?</translation>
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
        <source>Error restoring factory calibration</source>
        <translation>Fehler beim Wiederherstellen der Werkskalibrierung</translation>
    </message>
</context>
<context>
    <name>AppCalibrate</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*Werkskalibrierung*</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Kopftemperatur</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Umgebungsdruck</translation>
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
        <source>Barometer</source>
        <translation>Barometer</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Vakuumsensor</translation>
    </message>
    <message>
        <source>One Point Cal</source>
        <translation>Einpunktkalibrierung</translation>
    </message>
    <message>
        <source>Two Point Cal</source>
        <translation>Zweipunktkalibrierung</translation>
    </message>
    <message>
        <source>Linearization</source>
        <translation>Linearisierung</translation>
    </message>
    <message>
        <source>As Found / Live</source>
        <translation>Wie vorgefunden / Live</translation>
    </message>
    <message>
        <source>Number of Points</source>
        <translation>Anzahl der Punkte</translation>
    </message>
    <message>
        <source>Reference Direction</source>
        <translation>Richtung der Referenz</translation>
    </message>
    <message>
        <source>Reading Direction</source>
        <translation>Richtung des Messwerts</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Druckart</translation>
    </message>
    <message>
        <source>Clear Existing Linearity</source>
        <translation>Vorhandene Linearität löschen</translation>
    </message>
    <message>
        <source>Restore Factory Linearity</source>
        <translation>Werkslinearität wiederherstellen</translation>
    </message>
    <message>
        <source> ↑Reference</source>
        <translation> ↑Referenz</translation>
    </message>
    <message>
        <source> ↑Reading</source>
        <translation> ↑Messwert</translation>
    </message>
    <message>
        <source> ↓Reference</source>
        <translation> ↓Referenz</translation>
    </message>
    <message>
        <source> ↓Reading</source>
        <translation> ↓Messwert</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Justieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>Achsenabschnitt</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>Werkskalibrierung wiederherstellen</translation>
    </message>
    <message>
        <source>Low Point</source>
        <translation>Unterer Punkt</translation>
    </message>
    <message>
        <source>High Point</source>
        <translation>Oberer Punkt</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Relativ</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>Bidirektional</translation>
    </message>
    <message>
        <source>Linearization not allowed in emulation mode</source>
        <translation>Linearisierung im Emulationsmodus nicht erlaubt</translation>
    </message>
    <message>
        <source>Reference should be vented for gauge linearization</source>
        <translation>Für die Relativ-Linearisierung muss die Referenz belüftet sein</translation>
    </message>
    <message>
        <source>Reference should be pumped down for absolute linearization</source>
        <translation>Für die Absolut-Linearisierung muss die Referenz evakuiert sein</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>Warnung! Linearitätsänderungen gehen verloren.

Fortfahren?</translation>
    </message>
    <message>
        <source>Please set local gravity before calibrating.  Set value now?</source>
        <translation>Bitte vor dem Kalibrieren die örtliche Schwerkraft einstellen.  Wert jetzt einstellen?</translation>
    </message>
    <message>
        <source>Upscale/Downscale</source>
        <translation>Aufwärts/Abwärts</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Wie vorgefunden</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Gerät wählen</translation>
    </message>
    <message>
        <source>One point cal successful</source>
        <translation>Einpunktkalibrierung erfolgreich</translation>
    </message>
    <message>
        <source>One point cal failed</source>
        <translation>Einpunktkalibrierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cal Error: Data entry incomplete</source>
        <translation>Kalibrierfehler: Dateneingabe unvollständig</translation>
    </message>
    <message>
        <source>Two point calibration successful</source>
        <translation>Zweipunktkalibrierung erfolgreich</translation>
    </message>
    <message>
        <source>Two point calibration could not be saved</source>
        <translation>Zweipunktkalibrierung konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Restore factory zero?</source>
        <translation>Werksnullpunkt wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore factory zero and span?</source>
        <translation>Werksnullpunkt und -spanne wiederherstellen?</translation>
    </message>
    <message>
        <source>Error restoring
factory calibration</source>
        <translation>Fehler beim Wiederherstellen
der Werkskalibrierung</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>: One Point</source>
        <translation>: Einpunkt</translation>
    </message>
    <message>
        <source>: Two Point</source>
        <translation>: Zweipunkt</translation>
    </message>
    <message>
        <source>No failure occurred</source>
        <translation>Kein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Difference in actual pressures too small</source>
        <translation>Differenz der tatsächlichen Drücke zu klein</translation>
    </message>
    <message>
        <source>Span adjustment out of range</source>
        <translation>Spannenjustierung außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Zero adjustment out of range</source>
        <translation>Nullpunktjustierung außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Zero adjustment could not be set</source>
        <translation>Nullpunktjustierung konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Cal Error: Unable to adjust. Check input data</source>
        <translation>Kal.-Fehler: Justierung nicht möglich. Eingabedaten prüfen</translation>
    </message>
    <message>
        <source>Cal Error: Segment discontinuity</source>
        <translation>Kal.-Fehler: Segmentunstetigkeit</translation>
    </message>
    <message>
        <source>Head linearity coefficients out of tolerance, please re-linearize.</source>
        <translation>Linearitätskoeffizienten des Messkopfs außerhalb der Toleranz, bitte neu linearisieren.</translation>
    </message>
    <message>
        <source>Cal Error: Invalid head selected</source>
        <translation>Kal.-Fehler: Ungültiger Messkopf ausgewählt</translation>
    </message>
    <message>
        <source>Command not supported for device</source>
        <translation>Befehl für dieses Gerät nicht unterstützt</translation>
    </message>
    <message>
        <source>Clear existing
linearity correction?</source>
        <translation>Vorhandene
Linearitätskorrektur löschen?</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>Werkskalibrierung wiederherstellen?</translation>
    </message>
    <message>
        <source>Default values
loaded successfully</source>
        <translation>Standardwerte
erfolgreich geladen</translation>
    </message>
    <message>
        <source>Error clearing
existing linearity</source>
        <translation>Fehler beim Löschen
der vorhandenen Linearität</translation>
    </message>
    <message>
        <source>Restored factory linearity</source>
        <translation>Werkslinearität wiederhergestellt</translation>
    </message>
    <message>
        <source>Error restoring
factory linearity</source>
        <translation>Fehler beim Wiederherstellen
der Werkslinearität</translation>
    </message>
    <message>
        <source>Would you like to clear this point?</source>
        <translation>Möchten Sie diesen Punkt löschen?</translation>
    </message>
    <message>
        <source>↑Reference</source>
        <translation>↑Referenz</translation>
    </message>
    <message>
        <source>↑Reading</source>
        <translation>↑Anzeige</translation>
    </message>
    <message>
        <source>↓Reference</source>
        <translation>↓Referenz</translation>
    </message>
    <message>
        <source>↓Reading</source>
        <translation>↓Anzeige</translation>
    </message>
    <message>
        <source>This device does not support linearity</source>
        <translation>Dieses Gerät unterstützt keine Linearität</translation>
    </message>
    <message>
        <source>Linearity calculation succeeded.
Press save</source>
        <translation>Linearitätsberechnung erfolgreich.
Speichern drücken</translation>
    </message>
    <message>
        <source>Linearity calculation failure:</source>
        <translation>Fehler bei der Linearitätsberechnung:</translation>
    </message>
    <message>
        <source>Linearity adjustment saved</source>
        <translation>Linearitätsjustierung gespeichert</translation>
    </message>
    <message>
        <source>Linearity save failure:<byte value="xd"/>
See error log</source>
        <translation>Fehler beim Speichern der Linearität:<byte value="xd"/>
Siehe Fehlerprotokoll</translation>
    </message>
</context>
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
    <name>AppDisplay</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Bar Graph</source>
        <translation>Balkenanzeige</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Uptime Clock</source>
        <translation>Betriebszeituhr</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Anzeigeeinstellungen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>AppEmmSettings</name>
    <message>
        <source>Limits</source>
        <translation>Grenzwerte</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>Industrial</source>
        <translation>Industrie</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Umgebungsdruck</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Kopftemperatur</translation>
    </message>
    <message>
        <source>Pressure Stable</source>
        <translation>Druck stabil</translation>
    </message>
    <message>
        <source>Pressure Stable Delay</source>
        <translation>Verzögerung Druck stabil</translation>
    </message>
    <message>
        <source>Stable Vacuum</source>
        <translation>Vakuum stabil</translation>
    </message>
    <message>
        <source>Not every limit of this set
could be applied</source>
        <translation>Nicht jeder Grenzwert dieses Satzes
konnte übernommen werden</translation>
    </message>
</context>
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
    <name>AppHome</name>
    <message>
        <source>Uncertainty</source>
        <translation>Unsicherheit</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>Kopftemp.</translation>
    </message>
    <message>
        <source>Ambient Temp</source>
        <translation>Umgebungstemp.</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>Ambient Press</source>
        <translation>Umgebungsdruck</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>Restdruck</translation>
    </message>
    <message>
        <source>Alt Units</source>
        <translation>Alt. Einheit</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Gasdichte</translation>
    </message>
    <message>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>Temp Corr</source>
        <translation>Temp.-Korr.</translation>
    </message>
    <message>
        <source>Gravity Corr</source>
        <translation>Schwerekorr.</translation>
    </message>
    <message>
        <source>Density Corr</source>
        <translation>Dichtekorr.</translation>
    </message>
    <message>
        <source>P/C param</source>
        <translation>K/Z-Param.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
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
        <translation>Zeit seit Null</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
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
        <translation>Nullung nicht möglich
Wägezelle beschäftigt</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell unstable</source>
        <translation>Nullung nicht möglich
Wägezelle instabil</translation>
    </message>
    <message>
        <source>Unable to zero
Residual pressure too high</source>
        <translation>Nullung nicht möglich
Restdruck zu hoch</translation>
    </message>
    <message>
        <source>Unable to span
Load cell busy</source>
        <translation>Spanne nicht möglich
Wägezelle beschäftigt</translation>
    </message>
    <message>
        <source>Unable to span
Load cell unstable</source>
        <translation>Spanne nicht möglich
Wägezelle instabil</translation>
    </message>
    <message>
        <source>Warning! Motor not running and load present on load cell.
Continue?</source>
        <translation>Achtung! Motor läuft nicht und Last auf der Wägezelle.
Fortfahren?</translation>
    </message>
    <message>
        <source>Warning! Motor not running.
Continue?</source>
        <translation>Achtung! Motor läuft nicht.
Fortfahren?</translation>
    </message>
    <message>
        <source>Warning! Load present on load cell.
Continue?</source>
        <translation>Achtung! Last auf der Wägezelle.
Fortfahren?</translation>
    </message>
    <message>
        <source>Initializing BiDirectional process</source>
        <translation>Bidirektionaler Ablauf wird gestartet</translation>
    </message>
    <message>
        <source>Current Emulation Zero is valid</source>
        <translation>Aktuelle emulierte Null ist gültig</translation>
    </message>
    <message>
        <source>Pump down vacuum side to between 2 Pa and 20 Pa</source>
        <translation>Vakuumseite auf 2 Pa bis 20 Pa abpumpen</translation>
    </message>
    <message>
        <source>Initiate Load Cell Span when vacuum stable</source>
        <translation>Spanne der Wägezelle starten, wenn Vakuum stabil</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Span to complete</source>
        <translation>Warten auf Ende der Wägezellen-Spanne</translation>
    </message>
    <message>
        <source>Initiate Load Cell Zero</source>
        <translation>Nullung der Wägezelle starten</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Zero to complete</source>
        <translation>Warten auf Ende der Wägezellen-Nullung</translation>
    </message>
    <message>
        <source>Vent Pressure side to atmosphere</source>
        <translation>Druckseite zur Atmosphäre entlüften</translation>
    </message>
    <message>
        <source>Press Emulation Zero button when pressure stable</source>
        <translation>Taste für emulierte Null drücken, wenn Druck stabil</translation>
    </message>
    <message>
        <source>BiDirectional process success</source>
        <translation>Bidirektionaler Ablauf erfolgreich</translation>
    </message>
    <message>
        <source>BiDirectional process failed</source>
        <translation>Bidirektionaler Ablauf fehlgeschlagen</translation>
    </message>
    <message>
        <source>BiDirectional process aborted</source>
        <translation>Bidirektionaler Ablauf abgebrochen</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell offline</source>
        <translation>Nullung nicht möglich
Wägezelle offline</translation>
    </message>
    <message>
        <source>Unable to zero
Check load cell</source>
        <translation>Nullung nicht möglich
Wägezelle prüfen</translation>
    </message>
    <message>
        <source>Unable to span
Load cell offline</source>
        <translation>Spanne nicht möglich
Wägezelle offline</translation>
    </message>
    <message>
        <source>Unable to span
Check load cell</source>
        <translation>Spanne nicht möglich
Wägezelle prüfen</translation>
    </message>
    <message>
        <source>Unable to zero
Pressure must be below:
</source>
        <translation>Nullung nicht möglich
Druck muss unter:
</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Zero against the barometer?</source>
        <translation>Gegen das Barometer nullen?</translation>
    </message>
    <message>
        <source>Clear emulated zero?</source>
        <translation>Emulierte Null löschen?</translation>
    </message>
    <message>
        <source>Check head is vented to atmosphere</source>
        <translation>Prüfen, ob der Kopf zur Atmosphäre entlüftet ist</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Relativ</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>Bidirektional</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometer</translation>
    </message>
    <message>
        <source>Please set local gravity before using.  Set value now?</source>
        <translation>Bitte vor Gebrauch die örtliche Schwere einstellen.  Jetzt einstellen?</translation>
    </message>
    <message>
        <source>NO HEAD SELECTED</source>
        <translation>KEIN KOPF GEWÄHLT</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>UNGÜLTIG</translation>
    </message>
    <message>
        <source>New head installed, would you like to reinitialize loadcell?</source>
        <translation>Neuer Kopf eingesetzt. Wägezelle neu initialisieren?</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometer</translation>
    </message>
    <message>
        <source>Head 2 bar absolute</source>
        <translation>Kopf 2 bar absolut</translation>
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
        <translation>Vakuumsensor</translation>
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
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>AppLoadCellService</name>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Turn load cell off</source>
        <translation>Wägezelle ausschalten</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Load Cell</source>
        <translation>Wägezelle</translation>
    </message>
    <message>
        <source>  Status:</source>
        <translation>  Status:</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Lubrication Valves</source>
        <translation>Schmierventile</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Atm</source>
        <translation>Atm</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>Motorgrenze:</translation>
    </message>
    <message>
        <source>Peak (mA):</source>
        <translation>Spitze (mA):</translation>
    </message>
    <message>
        <source>Current (mA):</source>
        <translation>Strom (mA):</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Drehzahl:</translation>
    </message>
    <message>
        <source>&lt;value&gt;</source>
        <translation>&lt;Wert&gt;</translation>
    </message>
    <message>
        <source>Initializing load cell: Step %1 of %2</source>
        <translation>Wägezelle wird initialisiert: Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Load cell online</source>
        <translation>Wägezelle online</translation>
    </message>
    <message>
        <source>Load cell performing zero</source>
        <translation>Wägezelle führt Nullung durch</translation>
    </message>
    <message>
        <source>Load cell performing span</source>
        <translation>Wägezelle führt Spanne durch</translation>
    </message>
    <message>
        <source>Load cell performing tare</source>
        <translation>Wägezelle führt Tara durch</translation>
    </message>
    <message>
        <source>Load cell performing calibration test</source>
        <translation>Wägezelle führt Kalibriertest durch</translation>
    </message>
    <message>
        <source>Load cell offline</source>
        <translation>Wägezelle offline</translation>
    </message>
    <message>
        <source>Turn load cell on</source>
        <translation>Wägezelle einschalten</translation>
    </message>
    <message>
        <source>Instructions:

1. Connect service panel to control board.
2. Press push button on control board.
3. Turn load cell off.
4. Perform external calibration or service.
5. When complete, disconnect service panel.
6. Turn load cell on.</source>
        <translation>Anleitung:

1. Servicepanel an die Steuerplatine anschließen.
2. Taster auf der Steuerplatine drücken.
3. Wägezelle ausschalten.
4. Externe Kalibrierung oder Service durchführen.
5. Danach Servicepanel abziehen.
6. Wägezelle einschalten.</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Nicht angeschlossen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Spinning up</source>
        <translation>Läuft hoch</translation>
    </message>
    <message>
        <source>Spinning down</source>
        <translation>Läuft aus</translation>
    </message>
    <message>
        <source>Error: spinning down, current too high</source>
        <translation>Fehler: läuft aus, Strom zu hoch</translation>
    </message>
    <message>
        <source>Sync Error: spinning down, motor out of sync</source>
        <translation>Synchronisationsfehler: läuft aus, Motor nicht synchron</translation>
    </message>
    <message>
        <source>Error: not connected</source>
        <translation>Fehler: nicht angeschlossen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Nicht vorhanden</translation>
    </message>
    <message>
        <source>To atmosphere</source>
        <translation>Zur Atmosphäre</translation>
    </message>
    <message>
        <source>To head</source>
        <translation>Zum Kopf</translation>
    </message>
    <message>
        <source>%1 Valve Def</source>
        <translation>Ventil %1 Std</translation>
    </message>
    <message>
        <source>%1 Valve Alt</source>
        <translation>Ventil %1 Alt</translation>
    </message>
</context>
<context>
    <name>AppMassCal</name>
    <message>
        <source>Mass Calibration</source>
        <translation>Massekalibrierung</translation>
    </message>
    <message>
        <source>Restore Factory</source>
        <translation>Werkseinst. wiederherst.</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialisieren</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*Werkskalibrierung*</translation>
    </message>
    <message>
        <source>Reference (kg)</source>
        <translation>Referenz (kg)</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Downscale</source>
        <translation>Abwärts</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Steigung</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>Achsenabschnitt</translation>
    </message>
    <message>
        <source>Add a %1kg mass to the stack.  Press button when stable</source>
        <translation>Eine %1-kg-Masse auflegen.  Taste drücken, wenn stabil</translation>
    </message>
    <message>
        <source>Remove a %1kg mass from the stack.  Press button when stable</source>
        <translation>Eine %1-kg-Masse abnehmen.  Taste drücken, wenn stabil</translation>
    </message>
    <message>
        <source>Invalid point selected. Aborting calibration</source>
        <translation>Ungültiger Punkt gewählt. Kalibrierung wird abgebrochen</translation>
    </message>
    <message>
        <source>Data entry complete.</source>
        <translation>Dateneingabe abgeschlossen.</translation>
    </message>
    <message>
        <source>Press Save</source>
        <translation>Speichern drücken</translation>
    </message>
    <message>
        <source>Update reference values as necessary. Press Next when done</source>
        <translation>Referenzwerte nach Bedarf anpassen. Danach Weiter drücken</translation>
    </message>
    <message>
        <source>Factory calibration not enabled</source>
        <translation>Werkskalibrierung nicht freigegeben</translation>
    </message>
    <message>
        <source>Calibration screen locked</source>
        <translation>Kalibrierbildschirm gesperrt</translation>
    </message>
    <message>
        <source>Linearity failed.</source>
        <translation>Linearität fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Linearity save failed.</source>
        <translation>Speichern der Linearität fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Linearity save successful.</source>
        <translation>Linearität erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>Remove pedestal, then press Initialize</source>
        <translation>Sockel entfernen, dann Initialisieren drücken</translation>
    </message>
    <message>
        <source>Remove weights and pedestal, then press Initialize</source>
        <translation>Massen und Sockel entfernen, dann Initialisieren drücken</translation>
    </message>
    <message>
        <source>Reset all mass calibration?</source>
        <translation>Gesamte Massekalibrierung zurücksetzen?</translation>
    </message>
    <message>
        <source>Restore factory mass calibration?</source>
        <translation>Werks-Massekalibrierung wiederherstellen?</translation>
    </message>
    <message>
        <source>Reset all
mass calibration</source>
        <translation>Gesamte Massekalibrierung
zurückgesetzt</translation>
    </message>
    <message>
        <source>Error resetting factory
mass calibration</source>
        <translation>Fehler beim Zurücksetzen der
Werks-Massekalibrierung</translation>
    </message>
    <message>
        <source>Restored factory
mass calibration</source>
        <translation>Werks-Massekalibrierung
wiederhergestellt</translation>
    </message>
    <message>
        <source>Error restoring factory
mass calibration</source>
        <translation>Fehler beim Wiederherstellen der
Werks-Massekalibrierung</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Mass calibration complete</source>
        <translation>Massekalibrierung abgeschlossen</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Initializing load cell</source>
        <translation>Wägezelle wird initialisiert</translation>
    </message>
    <message>
        <source>Error: timed out during initialization</source>
        <translation>Fehler: Zeitüberschreitung bei der Initialisierung</translation>
    </message>
    <message>
        <source>Powered off load cell</source>
        <translation>Wägezelle ausgeschaltet</translation>
    </message>
    <message>
        <source>Powering on load cell</source>
        <translation>Wägezelle wird eingeschaltet</translation>
    </message>
    <message>
        <source>Powered on load cell</source>
        <translation>Wägezelle eingeschaltet</translation>
    </message>
    <message>
        <source>Initialization complete.</source>
        <translation>Initialisierung abgeschlossen.</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Loading Internal Weight On Platform</source>
        <translation>Internes Gewicht wird aufgelegt</translation>
    </message>
    <message>
        <source>Loadcell exercise complete.

Waiting to Span.</source>
        <translation>Übung der Wägezelle abgeschlossen.

Warten auf Spanne.</translation>
    </message>
    <message>
        <source>Span complete.

Waiting to Zero.</source>
        <translation>Spanne abgeschlossen.

Warten auf Nullung.</translation>
    </message>
    <message>
        <source>Error: timed out during zero process</source>
        <translation>Fehler: Zeitüberschreitung bei der Nullung</translation>
    </message>
    <message>
        <source>Zero process failed.  Please try again</source>
        <translation>Nullung fehlgeschlagen.  Bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Zero complete.

</source>
        <translation>Nullung abgeschlossen.

</translation>
    </message>
    <message>
        <source>Update reference values as necessary.  Press next when done</source>
        <translation>Referenzwerte nach Bedarf anpassen.  Danach Weiter drücken</translation>
    </message>
    <message>
        <source>Perform upscale calibration only?</source>
        <translation>Nur aufwärts kalibrieren?</translation>
    </message>
    <message>
        <source>Remove head and install pedestal.  Then press Initialize.</source>
        <translation>Kopf abnehmen und Sockel einsetzen.  Dann Initialisieren drücken.</translation>
    </message>
    <message>
        <source>Press button in Upscale column when stable</source>
        <translation>Taste in der Spalte Aufwärts drücken, wenn stabil</translation>
    </message>
</context>
<context>
    <name>AppRemote</name>
    <message>
        <source>Command Set</source>
        <translation>Befehlssatz</translation>
    </message>
    <message>
        <source>Termination Char</source>
        <translation>Endezeichen</translation>
    </message>
    <message>
        <source>GPIB Address</source>
        <translation>GPIB-Adresse</translation>
    </message>
    <message>
        <source>BAUD</source>
        <translation>BAUD</translation>
    </message>
    <message>
        <source>Serial Format</source>
        <translation>Serielles Format</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Echo</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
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
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Fernsteuerung</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEINE</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>UNGERADE</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>GERADE</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>AppService</name>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Locked, Press to Enter Password</source>
        <translation>Gesperrt, zur Passworteingabe drücken</translation>
    </message>
    <message>
        <source>Unlocked, Press to Lock</source>
        <translation>Entsperrt, zum Sperren drücken</translation>
    </message>
    <message>
        <source>Change Calibration Password</source>
        <translation>Kalibrierpasswort ändern</translation>
    </message>
    <message>
        <source>Change Service Password</source>
        <translation>Servicepasswort ändern</translation>
    </message>
    <message>
        <source>Locked, Press to Unlock</source>
        <translation>Gesperrt, zum Entsperren drücken</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>User 1 base units</source>
        <translation>Basiseinheit Benutzer 1</translation>
    </message>
    <message>
        <source>User 1 multiplier</source>
        <translation>Faktor Benutzer 1</translation>
    </message>
    <message>
        <source>User 2 base units</source>
        <translation>Basiseinheit Benutzer 2</translation>
    </message>
    <message>
        <source>User 2 multiplier</source>
        <translation>Faktor Benutzer 2</translation>
    </message>
    <message>
        <source>Barometric Pressure Units</source>
        <translation>Einheit Luftdruck</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
</context>
<context>
    <name>AppTouchscreenCalibration</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please press the center of each target</source>
        <translation>Bitte die Mitte jedes Ziels drücken</translation>
    </message>
    <message>
        <source>Touchscreen calibration successful</source>
        <translation>Touchscreen-Kalibrierung erfolgreich</translation>
    </message>
    <message>
        <source>Touchscreen calibration failed</source>
        <translation>Touchscreen-Kalibrierung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>AppTroubleshoot</name>
    <message>
        <source>Error History</source>
        <translation>Fehlerverlauf</translation>
    </message>
    <message>
        <source>Remote History</source>
        <translation>Fernsteuerungsverlauf</translation>
    </message>
    <message>
        <source>Troubleshoot</source>
        <translation>Fehlersuche</translation>
    </message>
</context>
<context>
    <name>AppUpgrade</name>
    <message>
        <source>Instrument</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>GPIB</source>
        <translation>GPIB</translation>
    </message>
    <message>
        <source>Sensor Board</source>
        <translation>Sensorplatine</translation>
    </message>
    <message>
        <source>USB Drive &gt; Head Data</source>
        <translation>USB-Laufwerk &gt; Kopfdaten</translation>
    </message>
    <message>
        <source>Head Data &gt; USB Drive</source>
        <translation>Kopfdaten &gt; USB-Laufwerk</translation>
    </message>
    <message>
        <source>Eject USB Drive</source>
        <translation>USB-Laufwerk auswerfen</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Writing to NTFS drives is not supported</source>
        <translation>Schreiben auf NTFS-Laufwerke wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Cannot write to USB drive</source>
        <translation>USB-Laufwerk nicht beschreibbar</translation>
    </message>
    <message>
        <source>Copy all files from USB?</source>
        <translation>Alle Dateien vom USB-Laufwerk kopieren?</translation>
    </message>
    <message>
        <source>Copy all files to USB?</source>
        <translation>Alle Dateien auf das USB-Laufwerk kopieren?</translation>
    </message>
    <message>
        <source>Copying head files from instrument to USB.</source>
        <translation>Kopfdateien werden vom Gerät auf das USB-Laufwerk kopiert.</translation>
    </message>
    <message>
        <source>No USB drive found</source>
        <translation>Kein USB-Laufwerk gefunden</translation>
    </message>
    <message>
        <source>Copied %1 file(s), %2 failed</source>
        <translation>%1 Datei(en) kopiert, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Successfully copied %1 file(s)</source>
        <translation>%1 Datei(en) erfolgreich kopiert</translation>
    </message>
    <message>
        <source>No files to copy</source>
        <translation>Keine Dateien zu kopieren</translation>
    </message>
    <message>
        <source>Copying head files from USB to instrument.</source>
        <translation>Kopfdateien werden vom USB-Laufwerk auf das Gerät kopiert.</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>Kalibrierung entsperren, um Kopfdateien vom USB-Laufwerk zu kopieren</translation>
    </message>
    <message>
        <source>Unable to copy head files from USB.  Maximum allowed is %1</source>
        <translation>Kopfdateien können nicht vom USB-Laufwerk kopiert werden.  Erlaubt sind höchstens %1</translation>
    </message>
    <message>
        <source>No free head slot: copied %1 file(s)</source>
        <translation>Kein freier Kopfplatz: %1 Datei(en) kopiert</translation>
    </message>
    <message>
        <source>No valid head data files found</source>
        <translation>Keine gültigen Kopfdatendateien gefunden</translation>
    </message>
    <message>
        <source>Ejecting USB drive</source>
        <translation>USB-Laufwerk wird ausgeworfen</translation>
    </message>
    <message>
        <source>Unable to eject USB drive</source>
        <translation>USB-Laufwerk kann nicht ausgeworfen werden</translation>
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
    <name>InputAsFoundLive</name>
    <message>
        <source>Select As Found/Live</source>
        <translation>Vorgefunden/Live wählen</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Wie vorgefunden</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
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
    <name>InputBaud</name>
    <message>
        <source>BAUD Rate</source>
        <translation>Baudrate</translation>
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
    <name>InputCommandSet</name>
    <message>
        <source>Select Command Set</source>
        <translation>Befehlssatz wählen</translation>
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
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Configuration 1</source>
        <translation>Konfiguration 1</translation>
    </message>
    <message>
        <source>Configuration 2</source>
        <translation>Konfiguration 2</translation>
    </message>
    <message>
        <source>Configuration 3</source>
        <translation>Konfiguration 3</translation>
    </message>
    <message>
        <source>Configuration 4</source>
        <translation>Konfiguration 4</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>InputDevice</name>
    <message>
        <source>Head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>Head Temp Probe</source>
        <translation>Kopftemperaturfühler</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Umgebungsdruck</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Umgebungstemperatur</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometer</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Vakuumsensor</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Gerät wählen</translation>
    </message>
</context>
<context>
    <name>InputDhcp</name>
    <message>
        <source>Select DHCP</source>
        <translation>DHCP wählen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>InputDirection</name>
    <message>
        <source>Select Cal Direction</source>
        <translation>Kalibrierrichtung wählen</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Upscale/Downscale</source>
        <translation>Aufwärts/Abwärts</translation>
    </message>
</context>
<context>
    <name>InputEcho</name>
    <message>
        <source>Select Echo</source>
        <translation>Echo wählen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>InputFiles</name>
    <message>
        <source>Select File</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Copying head data file to USB.</source>
        <translation>Kopfdatendatei wird auf das USB-Laufwerk kopiert.</translation>
    </message>
    <message>
        <source>Successfully copied one file to USB</source>
        <translation>Eine Datei erfolgreich auf das USB-Laufwerk kopiert</translation>
    </message>
    <message>
        <source>Error: unable to copy file to USB</source>
        <translation>Fehler: Datei kann nicht auf das USB-Laufwerk kopiert werden</translation>
    </message>
    <message>
        <source>Copying head data file from USB.</source>
        <translation>Kopfdatendatei wird vom USB-Laufwerk kopiert.</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>Kalibrierung entsperren, um Kopfdateien vom USB-Laufwerk zu kopieren</translation>
    </message>
    <message>
        <source>Error: head file version not recognized. File not copied</source>
        <translation>Fehler: Version der Kopfdatei nicht erkannt. Datei nicht kopiert</translation>
    </message>
    <message>
        <source>Error: invalid file selected. File not copied from USB</source>
        <translation>Fehler: ungültige Datei gewählt. Datei nicht vom USB-Laufwerk kopiert</translation>
    </message>
    <message>
        <source>Successfully copied one file from USB</source>
        <translation>Eine Datei erfolgreich vom USB-Laufwerk kopiert</translation>
    </message>
    <message>
        <source>Error: unable to copy file from USB</source>
        <translation>Fehler: Datei kann nicht vom USB-Laufwerk kopiert werden</translation>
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
    <name>InputKnUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Einheiten wählen</translation>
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
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>InputMassUnits</name>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Unzen</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Zählwerte</translation>
    </message>
    <message>
        <source>Select Mass Units</source>
        <translation>Masseeinheit wählen</translation>
    </message>
</context>
<context>
    <name>InputMenu</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Warning! Changes will be lost.

Continue?</source>
        <translation>Warnung! Änderungen gehen verloren.

Fortfahren?</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>Warnung! Linearitätsänderungen gehen verloren.

Fortfahren?</translation>
    </message>
    <message>
        <source>Restart load cell?</source>
        <translation>Wägezelle neu starten?</translation>
    </message>
    <message>
        <source>Perform touchscreen calibration?</source>
        <translation>Touchscreen-Kalibrierung durchführen?</translation>
    </message>
</context>
<context>
    <name>InputModel</name>
    <message>
        <source>Select Model</source>
        <translation>Modell wählen</translation>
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
        <translation>Motorrichtung wählen</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>Gegen den Uhrzeigersinn</translation>
    </message>
</context>
<context>
    <name>InputMotorType</name>
    <message>
        <source>Select Motor Type</source>
        <translation>Motortyp wählen</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>Bürstenmotor</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>Bürstenlos</translation>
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
    <name>InputOption</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>InputPressureType</name>
    <message>
        <source>Select Pressure Type</source>
        <translation>Druckart wählen</translation>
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
        <source>Bi Directional</source>
        <translation>Bidirektional</translation>
    </message>
</context>
<context>
    <name>InputRateUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Einheiten wählen</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 Stunden</translation>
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
    <name>InputSerialFormat</name>
    <message>
        <source>Select Serial Format</source>
        <translation>Seriellformat wählen</translation>
    </message>
    <message>
        <source>8 Data Bits</source>
        <translation>8 Datenbits</translation>
    </message>
    <message>
        <source>7 Data Bits</source>
        <translation>7 Datenbits</translation>
    </message>
    <message>
        <source>2 Stop Bits</source>
        <translation>2 Stoppbits</translation>
    </message>
    <message>
        <source>1 Stop Bit</source>
        <translation>1 Stoppbit</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Keine Parität</translation>
    </message>
    <message>
        <source>Even Parity</source>
        <translation>Gerade Parität</translation>
    </message>
    <message>
        <source>Odd Parity</source>
        <translation>Ungerade Parität</translation>
    </message>
</context>
<context>
    <name>InputTempUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Einheiten wählen</translation>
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
        <translation>Abschluss wählen</translation>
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
        <translation>m Meerwasser</translation>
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
        <translation>Gramm/cm²</translation>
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
        <translation>Benutzer 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Benutzer 2</translation>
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
        <translation>in Meerwasser</translation>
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
        <translation>ft Meerwasser</translation>
    </message>
    <message>
        <source>% Full Scale</source>
        <translation>% Skalenendwert</translation>
    </message>
    <message>
        <source>Select Units</source>
        <translation>Einheiten wählen</translation>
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
        <source>File: </source>
        <translation>Datei: </translation>
    </message>
    <message>
        <source>has an invalid checksum</source>
        <translation>hat eine ungültige Prüfsumme</translation>
    </message>
    <message>
        <source>has invalid contents</source>
        <translation>hat einen ungültigen Inhalt</translation>
    </message>
    <message>
        <source>has an unrecognized version</source>
        <translation>hat eine unbekannte Version</translation>
    </message>
    <message>
        <source>doesn&apos;t have a problem</source>
        <translation>hat kein Problem</translation>
    </message>
    <message>
        <source>Would you like to delete it?</source>
        <translation>Möchten Sie sie löschen?</translation>
    </message>
    <message>
        <source> head files are out of sync.
</source>
        <translation> Kopfdateien stimmen nicht überein.
</translation>
    </message>
    <message>
        <source>Left is a smarthead.
</source>
        <translation>Links ist ein Smarthead.
</translation>
    </message>
    <message>
        <source>Right is a smarthead.
</source>
        <translation>Rechts ist ein Smarthead.
</translation>
    </message>
    <message>
        <source>Right is a USB file.
</source>
        <translation>Rechts ist eine USB-Datei.
</translation>
    </message>
    <message>
        <source>
Which copy to keep?

</source>
        <translation>
Welche Kopie behalten?

</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source> more ...
</source>
        <translation> weitere ...
</translation>
    </message>
    <message>
        <source>Sync successful
</source>
        <translation>Abgleich erfolgreich
</translation>
    </message>
    <message>
        <source>Sync failed
</source>
        <translation>Abgleich fehlgeschlagen
</translation>
    </message>
    <message>
        <source>Please select a head before starting the motor.</source>
        <translation>Bitte vor dem Start des Motors einen Kopf wählen.</translation>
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
    <message>
        <source>Zero not performed.</source>
        <translation>Nullung nicht durchgeführt.</translation>
    </message>
    <message>
        <source>Zero upper limit exceeded.</source>
        <translation>Obere Nullungsgrenze überschritten.</translation>
    </message>
    <message>
        <source>Zero lower limit exceeded.</source>
        <translation>Untere Nullungsgrenze überschritten.</translation>
    </message>
    <message>
        <source>Zero process timeout.</source>
        <translation>Zeitüberschreitung bei der Nullung.</translation>
    </message>
    <message>
        <source>Zero failed. Loadcell error.</source>
        <translation>Nullung fehlgeschlagen. Wägezellenfehler.</translation>
    </message>
    <message>
        <source>Span process not started.</source>
        <translation>Spanne nicht gestartet.</translation>
    </message>
    <message>
        <source>Span process error.</source>
        <translation>Fehler bei der Spanne.</translation>
    </message>
    <message>
        <source>Span process aborted.</source>
        <translation>Spanne abgebrochen.</translation>
    </message>
    <message>
        <source>Span process timeout.</source>
        <translation>Zeitüberschreitung bei der Spanne.</translation>
    </message>
    <message>
        <source>Span failed. Loadcell error.</source>
        <translation>Spanne fehlgeschlagen. Wägezellenfehler.</translation>
    </message>
    <message>
        <source>Tare not performed.</source>
        <translation>Tara nicht durchgeführt.</translation>
    </message>
    <message>
        <source>Tare upper limit exceeded.</source>
        <translation>Obere Taragrenze überschritten.</translation>
    </message>
    <message>
        <source>Tare lower limit exceeded.</source>
        <translation>Untere Taragrenze überschritten.</translation>
    </message>
    <message>
        <source>Tare process timeout.</source>
        <translation>Zeitüberschreitung bei der Tara.</translation>
    </message>
    <message>
        <source>Tare failed. Loadcell error.</source>
        <translation>Tara fehlgeschlagen. Wägezellenfehler.</translation>
    </message>
    <message>
        <source>Cal Test not performed.</source>
        <translation>Kalibriertest nicht durchgeführt.</translation>
    </message>
    <message>
        <source>Cal Test not possible.</source>
        <translation>Kalibriertest nicht möglich.</translation>
    </message>
    <message>
        <source>Cal Test aborted.</source>
        <translation>Kalibriertest abgebrochen.</translation>
    </message>
    <message>
        <source>Cal Test process timeout.</source>
        <translation>Zeitüberschreitung beim Kalibriertest.</translation>
    </message>
    <message>
        <source>Cal Test failed. Loadcell error.</source>
        <translation>Kalibriertest fehlgeschlagen. Wägezellenfehler.</translation>
    </message>
    <message>
        <source>Exercise process not started.</source>
        <translation>Übung nicht gestartet.</translation>
    </message>
    <message>
        <source>Exercise process timeout.</source>
        <translation>Zeitüberschreitung bei der Übung.</translation>
    </message>
    <message>
        <source>Exercise process error.</source>
        <translation>Fehler bei der Übung.</translation>
    </message>
    <message>
        <source>Exercise failed. Loadcell error.</source>
        <translation>Übung fehlgeschlagen. Wägezellenfehler.</translation>
    </message>
    <message>
        <source>Zero process started.</source>
        <translation>Nullung gestartet.</translation>
    </message>
    <message>
        <source>Zero process successful.</source>
        <translation>Nullung erfolgreich.</translation>
    </message>
    <message>
        <source>Zero process failed.</source>
        <translation>Nullung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Span process started.</source>
        <translation>Spanne gestartet.</translation>
    </message>
    <message>
        <source>Please stack weight :</source>
        <translation>Bitte Gewicht auflegen :</translation>
    </message>
    <message>
        <source>Span process successful.</source>
        <translation>Spanne erfolgreich.</translation>
    </message>
    <message>
        <source>Span process failed.</source>
        <translation>Spanne fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Exercise Load Cell process started.</source>
        <translation>Übung der Wägezelle gestartet.</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Tare process started.</source>
        <translation>Tara gestartet.</translation>
    </message>
    <message>
        <source>Tare process successful.</source>
        <translation>Tara erfolgreich.</translation>
    </message>
    <message>
        <source>Tare process failed.</source>
        <translation>Tara fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Cal Test process started.</source>
        <translation>Kalibriertest gestartet.</translation>
    </message>
    <message>
        <source>Cal Test process successful.</source>
        <translation>Kalibriertest erfolgreich.</translation>
    </message>
    <message>
        <source>Cal Test process failed.</source>
        <translation>Kalibriertest fehlgeschlagen.</translation>
    </message>
</context>
</TS>
