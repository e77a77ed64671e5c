<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AppCalData</name>
    <message>
        <source>Cal Data</source>
        <translation>Dati di tarat.</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Seleziona dispositivo</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Tipo di pressione</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Piston Cylinder Serial Number</source>
        <translation>N. di serie pistone-cilindro</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Date of Cal</source>
        <translation>Data di tarat.</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificato</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>Ripristina tarat. di fabbrica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Temperatura della testa</translation>
    </message>
    <message>
        <source>No Probe Found</source>
        <translation>Nessuna sonda trovata</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Pressione ambiente</translation>
    </message>
    <message>
        <source>No Sensor Found</source>
        <translation>Nessun sensore trovato</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Umidità relativa</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometro</translation>
    </message>
    <message>
        <source>No Barometer Found</source>
        <translation>Nessun barometro trovato</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Sensore di vuoto</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Relativa</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Assoluta</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>No Head Selected</source>
        <translation>Nessuna testa selezionata</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>Ripristinare la taratura di fabbrica?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>Salvare i dati della testa?</translation>
    </message>
    <message>
        <source>Head data saved successfully</source>
        <translation>Dati della testa salvati</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Errore nel salvataggio dei dati della testa</translation>
    </message>
    <message>
        <source>Error restoring factory calibration</source>
        <translation>Errore nel ripristino della taratura di fabbrica</translation>
    </message>
</context>
<context>
    <name>AppCalibrate</name>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*Calibrazione di fabbrica*</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Temperatura della testa</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Pressione ambiente</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Umidità ambiente</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometro</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Sensore di vuoto</translation>
    </message>
    <message>
        <source>One Point Cal</source>
        <translation>Calibrazione a un punto</translation>
    </message>
    <message>
        <source>Two Point Cal</source>
        <translation>Calibrazione a due punti</translation>
    </message>
    <message>
        <source>Linearization</source>
        <translation>Linearizzazione</translation>
    </message>
    <message>
        <source>As Found / Live</source>
        <translation>Come trovato / In tempo reale</translation>
    </message>
    <message>
        <source>Number of Points</source>
        <translation>Numero di punti</translation>
    </message>
    <message>
        <source>Reference Direction</source>
        <translation>Direzione del riferimento</translation>
    </message>
    <message>
        <source>Reading Direction</source>
        <translation>Direzione della lettura</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Tipo di pressione</translation>
    </message>
    <message>
        <source>Clear Existing Linearity</source>
        <translation>Cancella linearità esistente</translation>
    </message>
    <message>
        <source>Restore Factory Linearity</source>
        <translation>Ripristina linearità di fabbrica</translation>
    </message>
    <message>
        <source> ↑Reference</source>
        <translation> ↑Riferimento</translation>
    </message>
    <message>
        <source> ↑Reading</source>
        <translation> ↑Lettura</translation>
    </message>
    <message>
        <source> ↓Reference</source>
        <translation> ↓Riferimento</translation>
    </message>
    <message>
        <source> ↓Reading</source>
        <translation> ↓Lettura</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pendenza</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>Intercetta</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Riferimento</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>In tempo reale</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>Ripristina calibrazione di fabbrica</translation>
    </message>
    <message>
        <source>Low Point</source>
        <translation>Punto basso</translation>
    </message>
    <message>
        <source>High Point</source>
        <translation>Punto alto</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Relativa</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Assoluta</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>Bidirezionale</translation>
    </message>
    <message>
        <source>Linearization not allowed in emulation mode</source>
        <translation>Linearizzazione non consentita in modalità emulazione</translation>
    </message>
    <message>
        <source>Reference should be vented for gauge linearization</source>
        <translation>Il riferimento deve essere sfiatato per la linearizzazione relativa</translation>
    </message>
    <message>
        <source>Reference should be pumped down for absolute linearization</source>
        <translation>Il riferimento deve essere evacuato per la linearizzazione assoluta</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>Attenzione! Le modifiche alla linearità andranno perse.

Continuare?</translation>
    </message>
    <message>
        <source>Please set local gravity before calibrating.  Set value now?</source>
        <translation>Impostare la gravità locale prima della calibrazione.  Impostare ora il valore?</translation>
    </message>
    <message>
        <source>Upscale/Downscale</source>
        <translation>Salita/Discesa</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Salita</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Come trovato</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Seleziona dispositivo</translation>
    </message>
    <message>
        <source>One point cal successful</source>
        <translation>Calibrazione a un punto riuscita</translation>
    </message>
    <message>
        <source>One point cal failed</source>
        <translation>Calibrazione a un punto non riuscita</translation>
    </message>
    <message>
        <source>Cal Error: Data entry incomplete</source>
        <translation>Errore di calibrazione: inserimento dati incompleto</translation>
    </message>
    <message>
        <source>Two point calibration successful</source>
        <translation>Calibrazione a due punti riuscita</translation>
    </message>
    <message>
        <source>Two point calibration could not be saved</source>
        <translation>Impossibile salvare la calibrazione a due punti</translation>
    </message>
    <message>
        <source>Restore factory zero?</source>
        <translation>Ripristinare lo zero di fabbrica?</translation>
    </message>
    <message>
        <source>Restore factory zero and span?</source>
        <translation>Ripristinare zero e span di fabbrica?</translation>
    </message>
    <message>
        <source>Error restoring
factory calibration</source>
        <translation>Errore durante il ripristino
della calibrazione di fabbrica</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Umidità relativa</translation>
    </message>
    <message>
        <source>: One Point</source>
        <translation>: Un punto</translation>
    </message>
    <message>
        <source>: Two Point</source>
        <translation>: Due punti</translation>
    </message>
    <message>
        <source>No failure occurred</source>
        <translation>Nessun errore</translation>
    </message>
    <message>
        <source>Difference in actual pressures too small</source>
        <translation>Differenza tra le pressioni effettive troppo piccola</translation>
    </message>
    <message>
        <source>Span adjustment out of range</source>
        <translation>Regolazione dello span fuori intervallo</translation>
    </message>
    <message>
        <source>Zero adjustment out of range</source>
        <translation>Regolazione dello zero fuori intervallo</translation>
    </message>
    <message>
        <source>Zero adjustment could not be set</source>
        <translation>Impossibile impostare la regolazione dello zero</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Cal Error: Unable to adjust. Check input data</source>
        <translation>Errore cal.: impossibile regolare. Controllare i dati inseriti</translation>
    </message>
    <message>
        <source>Cal Error: Segment discontinuity</source>
        <translation>Errore cal.: discontinuità del segmento</translation>
    </message>
    <message>
        <source>Head linearity coefficients out of tolerance, please re-linearize.</source>
        <translation>Coefficienti di linearità della testa fuori tolleranza, rilinearizzare.</translation>
    </message>
    <message>
        <source>Cal Error: Invalid head selected</source>
        <translation>Errore cal.: testa selezionata non valida</translation>
    </message>
    <message>
        <source>Command not supported for device</source>
        <translation>Comando non supportato per il dispositivo</translation>
    </message>
    <message>
        <source>Clear existing
linearity correction?</source>
        <translation>Cancellare la correzione
di linearità esistente?</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>Ripristinare la calibrazione di fabbrica?</translation>
    </message>
    <message>
        <source>Default values
loaded successfully</source>
        <translation>Valori predefiniti
caricati correttamente</translation>
    </message>
    <message>
        <source>Error clearing
existing linearity</source>
        <translation>Errore durante la cancellazione
della linearità esistente</translation>
    </message>
    <message>
        <source>Restored factory linearity</source>
        <translation>Linearità di fabbrica ripristinata</translation>
    </message>
    <message>
        <source>Error restoring
factory linearity</source>
        <translation>Errore durante il ripristino
della linearità di fabbrica</translation>
    </message>
    <message>
        <source>Would you like to clear this point?</source>
        <translation>Cancellare questo punto?</translation>
    </message>
    <message>
        <source>↑Reference</source>
        <translation>↑Riferimento</translation>
    </message>
    <message>
        <source>↑Reading</source>
        <translation>↑Lettura</translation>
    </message>
    <message>
        <source>↓Reference</source>
        <translation>↓Riferimento</translation>
    </message>
    <message>
        <source>↓Reading</source>
        <translation>↓Lettura</translation>
    </message>
    <message>
        <source>This device does not support linearity</source>
        <translation>Questo dispositivo non supporta la linearità</translation>
    </message>
    <message>
        <source>Linearity calculation succeeded.
Press save</source>
        <translation>Calcolo della linearità riuscito.
Premere Salva</translation>
    </message>
    <message>
        <source>Linearity calculation failure:</source>
        <translation>Errore nel calcolo della linearità:</translation>
    </message>
    <message>
        <source>Linearity adjustment saved</source>
        <translation>Regolazione della linearità salvata</translation>
    </message>
    <message>
        <source>Linearity save failure:<byte value="xd"/>
See error log</source>
        <translation>Errore nel salvataggio della linearità:<byte value="xd"/>
Vedere il registro errori</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Massa</translation>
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
        <translation>EMM umidità</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>Temp. testa</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>Press. residua</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Densità del gas</translation>
    </message>
    <message>
        <source>Distortion Corr.</source>
        <translation>Corr. distorsione</translation>
    </message>
    <message>
        <source>Gravity Corr.</source>
        <translation>Corr. gravità</translation>
    </message>
    <message>
        <source>Temp Corr.</source>
        <translation>Corr. temperatura</translation>
    </message>
    <message>
        <source>Density Corr.</source>
        <translation>Corr. densità</translation>
    </message>
    <message>
        <source>Kn</source>
        <translation>Kn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
</context>
<context>
    <name>AppDisplay</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Bar Graph</source>
        <translation>Grafico a barre</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Uptime Clock</source>
        <translation>Orologio di funzionamento</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Impostazioni display</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
</context>
<context>
    <name>AppEmmSettings</name>
    <message>
        <source>Limits</source>
        <translation>Limiti</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Industrial</source>
        <translation>Industriale</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Pressione ambiente</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Umidità relativa</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Temperatura testa</translation>
    </message>
    <message>
        <source>Pressure Stable</source>
        <translation>Pressione stabile</translation>
    </message>
    <message>
        <source>Pressure Stable Delay</source>
        <translation>Ritardo pressione stabile</translation>
    </message>
    <message>
        <source>Stable Vacuum</source>
        <translation>Vuoto stabile</translation>
    </message>
    <message>
        <source>Not every limit of this set
could be applied</source>
        <translation>Non tutti i limiti di questo set
sono stati applicati</translation>
    </message>
</context>
<context>
    <name>AppHead</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Head Settings</source>
        <translation>Impostazioni testa</translation>
    </message>
    <message>
        <source>Selected Head</source>
        <translation>Testa selezionata</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Piston/Cylinder Serial Number</source>
        <translation>Numero di serie pistone/cilindro</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Kn Units</source>
        <translation>Unità Kn</translation>
    </message>
    <message>
        <source>Kn Absolute</source>
        <translation>Kn assoluto</translation>
    </message>
    <message>
        <source>Kn Gauge</source>
        <translation>Kn relativo</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Tipo di pressione</translation>
    </message>
    <message>
        <source>Piston Temperature Coefficient</source>
        <translation>Coefficiente di temperatura del pistone</translation>
    </message>
    <message>
        <source>P/C Mass Density</source>
        <translation>Densità di massa P/C</translation>
    </message>
    <message>
        <source>Distortion Coefficient (λ)</source>
        <translation>Coefficiente di distorsione (λ)</translation>
    </message>
    <message>
        <source>Motor Type</source>
        <translation>Tipo di motore</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>Limite del motore</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Velocità del motore</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>Gravità locale</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Restore
Backup</source>
        <translation>Ripristina
backup</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Assoluta</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Relativa</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>Con spazzole</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>Senza spazzole</translation>
    </message>
    <message>
        <source>A head with that serial number already exists</source>
        <translation>Esiste già una testa con questo numero di serie</translation>
    </message>
    <message>
        <source>Changing the range will reset the linearity for this head.  Proceed?</source>
        <translation>La modifica del campo azzera la linearità di questa testa.  Procedere?</translation>
    </message>
    <message>
        <source>Save to smart head?</source>
        <translation>Salvare nella smart head?</translation>
    </message>
    <message>
        <source>Create new head data file?</source>
        <translation>Creare un nuovo file dati della testa?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>Salvare i dati della testa?</translation>
    </message>
    <message>
        <source>Smart head saved successfully</source>
        <translation>Smart head salvata correttamente</translation>
    </message>
    <message>
        <source>Error saving to smart head</source>
        <translation>Errore di salvataggio nella smart head</translation>
    </message>
    <message>
        <source>Head file created</source>
        <translation>File della testa creato</translation>
    </message>
    <message>
        <source>Error creating file</source>
        <translation>Errore nella creazione del file</translation>
    </message>
    <message>
        <source>Head data saved successfully</source>
        <translation>Dati della testa salvati correttamente</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Errore nel salvataggio dei dati della testa</translation>
    </message>
    <message>
        <source>A file with that name already exists.  Overwrite?</source>
        <translation>Esiste già un file con questo nome.  Sovrascrivere?</translation>
    </message>
    <message>
        <source>Restore Backup Smart Head?

This will restore all factory data (calibration, Kn values, motor speed, motor limit, accuracy etc.)</source>
        <translation>Ripristinare il backup della smart head?

Verranno ripristinati tutti i dati di fabbrica (calibrazione, valori Kn, velocità del motore, limite del motore, accuratezza ecc.)</translation>
    </message>
</context>
<context>
    <name>AppHeadData</name>
    <message>
        <source>Head:</source>
        <translation>Testa:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>N/S:</translation>
    </message>
    <message>
        <source>P/C S/N:</source>
        <translation>N/S P/C:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Campo:</translation>
    </message>
    <message>
        <source>Kn Units:</source>
        <translation>Unità Kn:</translation>
    </message>
    <message>
        <source>Kn Absolute:</source>
        <translation>Kn assoluto:</translation>
    </message>
    <message>
        <source>Kn Gauge:</source>
        <translation>Kn relativo:</translation>
    </message>
    <message>
        <source>λ:</source>
        <translation>λ:</translation>
    </message>
    <message>
        <source>TC:</source>
        <translation>CT:</translation>
    </message>
    <message>
        <source>ρ:</source>
        <translation>ρ:</translation>
    </message>
    <message>
        <source>Motor Type:</source>
        <translation>Tipo motore:</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>Limite motore:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Precisione:</translation>
    </message>
    <message>
        <source>Pressure Type:</source>
        <translation>Tipo di pressione:</translation>
    </message>
    <message>
        <source>Head Information</source>
        <translation>Informazioni testa</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>Limite motore</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Errore nel salvataggio dei dati della testa</translation>
    </message>
    <message>
        <source>Please Note:

Head and base must be calibrated as a matched pair for the &quot;Premium&quot; uncertainty to be valid. Uncertainty set to &quot;Standard&quot; level.</source>
        <translation>Nota:

Testa e base devono essere tarate come coppia perché l&apos;incertezza &quot;Premium&quot; sia valida. Incertezza impostata al livello &quot;Standard&quot;.</translation>
    </message>
</context>
<context>
    <name>AppHome</name>
    <message>
        <source>Uncertainty</source>
        <translation>Incertezza</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Picco</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>Temp. testa</translation>
    </message>
    <message>
        <source>Ambient Temp</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Umidità ambiente</translation>
    </message>
    <message>
        <source>Ambient Press</source>
        <translation>Press. ambiente</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>Press. residua</translation>
    </message>
    <message>
        <source>Alt Units</source>
        <translation>Unità alt.</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Densità gas</translation>
    </message>
    <message>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>Temp Corr</source>
        <translation>Corr. temp.</translation>
    </message>
    <message>
        <source>Gravity Corr</source>
        <translation>Corr. gravità</translation>
    </message>
    <message>
        <source>Density Corr</source>
        <translation>Corr. densità</translation>
    </message>
    <message>
        <source>P/C param</source>
        <translation>Param. P/C</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>Head Linearity</source>
        <translation>Linearità testa</translation>
    </message>
    <message>
        <source>Time since zero</source>
        <translation>Tempo dallo zero</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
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
        <translation>Home</translation>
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
        <translation>Impossibile azzerare
Cella di carico occupata</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell unstable</source>
        <translation>Impossibile azzerare
Cella di carico instabile</translation>
    </message>
    <message>
        <source>Unable to zero
Residual pressure too high</source>
        <translation>Impossibile azzerare
Pressione residua troppo alta</translation>
    </message>
    <message>
        <source>Unable to span
Load cell busy</source>
        <translation>Impossibile tarare lo span
Cella di carico occupata</translation>
    </message>
    <message>
        <source>Unable to span
Load cell unstable</source>
        <translation>Impossibile tarare lo span
Cella di carico instabile</translation>
    </message>
    <message>
        <source>Warning! Motor not running and load present on load cell.
Continue?</source>
        <translation>Attenzione! Motore fermo e carico sulla cella.
Continuare?</translation>
    </message>
    <message>
        <source>Warning! Motor not running.
Continue?</source>
        <translation>Attenzione! Motore fermo.
Continuare?</translation>
    </message>
    <message>
        <source>Warning! Load present on load cell.
Continue?</source>
        <translation>Attenzione! Carico sulla cella.
Continuare?</translation>
    </message>
    <message>
        <source>Initializing BiDirectional process</source>
        <translation>Avvio del processo bidirezionale</translation>
    </message>
    <message>
        <source>Current Emulation Zero is valid</source>
        <translation>Lo zero emulato attuale è valido</translation>
    </message>
    <message>
        <source>Pump down vacuum side to between 2 Pa and 20 Pa</source>
        <translation>Pompare il lato vuoto tra 2 Pa e 20 Pa</translation>
    </message>
    <message>
        <source>Initiate Load Cell Span when vacuum stable</source>
        <translation>Avviare lo span della cella quando il vuoto è stabile</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Span to complete</source>
        <translation>Attesa del completamento dello span della cella</translation>
    </message>
    <message>
        <source>Initiate Load Cell Zero</source>
        <translation>Avviare lo zero della cella</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Zero to complete</source>
        <translation>Attesa del completamento dello zero della cella</translation>
    </message>
    <message>
        <source>Vent Pressure side to atmosphere</source>
        <translation>Sfiatare il lato pressione all&apos;atmosfera</translation>
    </message>
    <message>
        <source>Press Emulation Zero button when pressure stable</source>
        <translation>Premere il tasto zero emulato quando la pressione è stabile</translation>
    </message>
    <message>
        <source>BiDirectional process success</source>
        <translation>Processo bidirezionale riuscito</translation>
    </message>
    <message>
        <source>BiDirectional process failed</source>
        <translation>Processo bidirezionale non riuscito</translation>
    </message>
    <message>
        <source>BiDirectional process aborted</source>
        <translation>Processo bidirezionale interrotto</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell offline</source>
        <translation>Impossibile azzerare
Cella di carico non in linea</translation>
    </message>
    <message>
        <source>Unable to zero
Check load cell</source>
        <translation>Impossibile azzerare
Controllare la cella di carico</translation>
    </message>
    <message>
        <source>Unable to span
Load cell offline</source>
        <translation>Impossibile tarare lo span
Cella di carico non in linea</translation>
    </message>
    <message>
        <source>Unable to span
Check load cell</source>
        <translation>Impossibile tarare lo span
Controllare la cella di carico</translation>
    </message>
    <message>
        <source>Unable to zero
Pressure must be below:
</source>
        <translation>Impossibile azzerare
La pressione deve essere inferiore a:
</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Assoluta</translation>
    </message>
    <message>
        <source>Zero against the barometer?</source>
        <translation>Azzerare rispetto al barometro?</translation>
    </message>
    <message>
        <source>Clear emulated zero?</source>
        <translation>Cancellare lo zero emulato?</translation>
    </message>
    <message>
        <source>Check head is vented to atmosphere</source>
        <translation>Verificare che la testa sia sfiatata all&apos;atmosfera</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Relativa</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>Bidirezionale</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Differenziale</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometro</translation>
    </message>
    <message>
        <source>Please set local gravity before using.  Set value now?</source>
        <translation>Impostare la gravità locale prima dell&apos;uso.  Impostarla ora?</translation>
    </message>
    <message>
        <source>NO HEAD SELECTED</source>
        <translation>NESSUNA TESTA SELEZIONATA</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>NON VALIDO</translation>
    </message>
    <message>
        <source>New head installed, would you like to reinitialize loadcell?</source>
        <translation>Nuova testa installata. Reinizializzare la cella di carico?</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometro</translation>
    </message>
    <message>
        <source>Head 2 bar absolute</source>
        <translation>Testa 2 bar assoluta</translation>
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
        <translation>Sensore di vuoto</translation>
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
        <translation>Modulo</translation>
    </message>
</context>
<context>
    <name>AppLoadCellService</name>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Turn load cell off</source>
        <translation>Spegni cella di carico</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Load Cell</source>
        <translation>Cella di carico</translation>
    </message>
    <message>
        <source>  Status:</source>
        <translation>  Stato:</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>Lubrication Valves</source>
        <translation>Valvole di lubrificazione</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Atm</source>
        <translation>Atm</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>Limite motore:</translation>
    </message>
    <message>
        <source>Peak (mA):</source>
        <translation>Picco (mA):</translation>
    </message>
    <message>
        <source>Current (mA):</source>
        <translation>Corrente (mA):</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>&lt;value&gt;</source>
        <translation>&lt;valore&gt;</translation>
    </message>
    <message>
        <source>Initializing load cell: Step %1 of %2</source>
        <translation>Inizializzazione cella di carico: passo %1 di %2</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Load cell online</source>
        <translation>Cella di carico in linea</translation>
    </message>
    <message>
        <source>Load cell performing zero</source>
        <translation>Cella di carico esegue lo zero</translation>
    </message>
    <message>
        <source>Load cell performing span</source>
        <translation>Cella di carico esegue lo span</translation>
    </message>
    <message>
        <source>Load cell performing tare</source>
        <translation>Cella di carico esegue la tara</translation>
    </message>
    <message>
        <source>Load cell performing calibration test</source>
        <translation>Cella di carico esegue il test di calibrazione</translation>
    </message>
    <message>
        <source>Load cell offline</source>
        <translation>Cella di carico non in linea</translation>
    </message>
    <message>
        <source>Turn load cell on</source>
        <translation>Accendi cella di carico</translation>
    </message>
    <message>
        <source>Instructions:

1. Connect service panel to control board.
2. Press push button on control board.
3. Turn load cell off.
4. Perform external calibration or service.
5. When complete, disconnect service panel.
6. Turn load cell on.</source>
        <translation>Istruzioni:

1. Collegare il pannello di assistenza alla scheda di controllo.
2. Premere il pulsante sulla scheda di controllo.
3. Spegnere la cella di carico.
4. Eseguire la calibrazione esterna o l&apos;assistenza.
5. Al termine, scollegare il pannello di assistenza.
6. Accendere la cella di carico.</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Scollegato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Spinning up</source>
        <translation>In accelerazione</translation>
    </message>
    <message>
        <source>Spinning down</source>
        <translation>In decelerazione</translation>
    </message>
    <message>
        <source>Error: spinning down, current too high</source>
        <translation>Errore: in decelerazione, corrente troppo alta</translation>
    </message>
    <message>
        <source>Sync Error: spinning down, motor out of sync</source>
        <translation>Errore di sincronismo: in decelerazione, motore fuori sincronismo</translation>
    </message>
    <message>
        <source>Error: not connected</source>
        <translation>Errore: non collegato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Non presente</translation>
    </message>
    <message>
        <source>To atmosphere</source>
        <translation>Verso atmosfera</translation>
    </message>
    <message>
        <source>To head</source>
        <translation>Verso testa</translation>
    </message>
    <message>
        <source>%1 Valve Def</source>
        <translation>Valvola %1 pred</translation>
    </message>
    <message>
        <source>%1 Valve Alt</source>
        <translation>Valvola %1 alt</translation>
    </message>
</context>
<context>
    <name>AppMassCal</name>
    <message>
        <source>Mass Calibration</source>
        <translation>Calibrazione della massa</translation>
    </message>
    <message>
        <source>Restore Factory</source>
        <translation>Ripristina fabbrica</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Inizializza</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*Calibrazione di fabbrica*</translation>
    </message>
    <message>
        <source>Reference (kg)</source>
        <translation>Riferimento (kg)</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Salita</translation>
    </message>
    <message>
        <source>Downscale</source>
        <translation>Discesa</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pendenza</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>Intercetta</translation>
    </message>
    <message>
        <source>Add a %1kg mass to the stack.  Press button when stable</source>
        <translation>Aggiungere una massa da %1 kg alla pila.  Premere il pulsante quando stabile</translation>
    </message>
    <message>
        <source>Remove a %1kg mass from the stack.  Press button when stable</source>
        <translation>Togliere una massa da %1 kg dalla pila.  Premere il pulsante quando stabile</translation>
    </message>
    <message>
        <source>Invalid point selected. Aborting calibration</source>
        <translation>Punto selezionato non valido. Calibrazione interrotta</translation>
    </message>
    <message>
        <source>Data entry complete.</source>
        <translation>Inserimento dati completato.</translation>
    </message>
    <message>
        <source>Press Save</source>
        <translation>Premere Salva</translation>
    </message>
    <message>
        <source>Update reference values as necessary. Press Next when done</source>
        <translation>Aggiornare i valori di riferimento se necessario. Poi premere Avanti</translation>
    </message>
    <message>
        <source>Factory calibration not enabled</source>
        <translation>Calibrazione di fabbrica non abilitata</translation>
    </message>
    <message>
        <source>Calibration screen locked</source>
        <translation>Schermata di calibrazione bloccata</translation>
    </message>
    <message>
        <source>Linearity failed.</source>
        <translation>Linearità non riuscita.</translation>
    </message>
    <message>
        <source>Linearity save failed.</source>
        <translation>Salvataggio della linearità non riuscito.</translation>
    </message>
    <message>
        <source>Linearity save successful.</source>
        <translation>Linearità salvata correttamente.</translation>
    </message>
    <message>
        <source>Remove pedestal, then press Initialize</source>
        <translation>Rimuovere il piedistallo, poi premere Inizializza</translation>
    </message>
    <message>
        <source>Remove weights and pedestal, then press Initialize</source>
        <translation>Rimuovere le masse e il piedistallo, poi premere Inizializza</translation>
    </message>
    <message>
        <source>Reset all mass calibration?</source>
        <translation>Azzerare tutta la calibrazione della massa?</translation>
    </message>
    <message>
        <source>Restore factory mass calibration?</source>
        <translation>Ripristinare la calibrazione della massa di fabbrica?</translation>
    </message>
    <message>
        <source>Reset all
mass calibration</source>
        <translation>Calibrazione della massa
azzerata</translation>
    </message>
    <message>
        <source>Error resetting factory
mass calibration</source>
        <translation>Errore nell&apos;azzeramento della
calibrazione di fabbrica</translation>
    </message>
    <message>
        <source>Restored factory
mass calibration</source>
        <translation>Calibrazione della massa
di fabbrica ripristinata</translation>
    </message>
    <message>
        <source>Error restoring factory
mass calibration</source>
        <translation>Errore nel ripristino della
calibrazione di fabbrica</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Azzera tutto</translation>
    </message>
    <message>
        <source>Mass calibration complete</source>
        <translation>Calibrazione della massa completata</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 di %2</translation>
    </message>
    <message>
        <source>Initializing load cell</source>
        <translation>Inizializzazione della cella di carico</translation>
    </message>
    <message>
        <source>Error: timed out during initialization</source>
        <translation>Errore: tempo scaduto durante l&apos;inizializzazione</translation>
    </message>
    <message>
        <source>Powered off load cell</source>
        <translation>Cella di carico spenta</translation>
    </message>
    <message>
        <source>Powering on load cell</source>
        <translation>Accensione della cella di carico</translation>
    </message>
    <message>
        <source>Powered on load cell</source>
        <translation>Cella di carico accesa</translation>
    </message>
    <message>
        <source>Initialization complete.</source>
        <translation>Inizializzazione completata.</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Loading Internal Weight On Platform</source>
        <translation>Caricamento del peso interno sul piatto</translation>
    </message>
    <message>
        <source>Loadcell exercise complete.

Waiting to Span.</source>
        <translation>Esercizio della cella completato.

In attesa dello span.</translation>
    </message>
    <message>
        <source>Span complete.

Waiting to Zero.</source>
        <translation>Span completato.

In attesa dello zero.</translation>
    </message>
    <message>
        <source>Error: timed out during zero process</source>
        <translation>Errore: tempo scaduto durante lo zero</translation>
    </message>
    <message>
        <source>Zero process failed.  Please try again</source>
        <translation>Zero non riuscito.  Riprovare</translation>
    </message>
    <message>
        <source>Zero complete.

</source>
        <translation>Zero completato.

</translation>
    </message>
    <message>
        <source>Update reference values as necessary.  Press next when done</source>
        <translation>Aggiornare i valori di riferimento se necessario.  Poi premere Avanti</translation>
    </message>
    <message>
        <source>Perform upscale calibration only?</source>
        <translation>Eseguire solo la calibrazione in salita?</translation>
    </message>
    <message>
        <source>Remove head and install pedestal.  Then press Initialize.</source>
        <translation>Rimuovere la testa e installare il piedistallo.  Poi premere Inizializza.</translation>
    </message>
    <message>
        <source>Press button in Upscale column when stable</source>
        <translation>Premere il pulsante nella colonna Salita quando stabile</translation>
    </message>
</context>
<context>
    <name>AppRemote</name>
    <message>
        <source>Command Set</source>
        <translation>Set di comandi</translation>
    </message>
    <message>
        <source>Termination Char</source>
        <translation>Carattere di terminazione</translation>
    </message>
    <message>
        <source>GPIB Address</source>
        <translation>Indirizzo GPIB</translation>
    </message>
    <message>
        <source>BAUD</source>
        <translation>BAUD</translation>
    </message>
    <message>
        <source>Serial Format</source>
        <translation>Formato seriale</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Eco</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Maschera di rete</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Impostazioni remote</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NESSUNA</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>DISPARI</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PARI</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
</context>
<context>
    <name>AppService</name>
    <message>
        <source>Service</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Locked, Press to Enter Password</source>
        <translation>Bloccato, premere per inserire la password</translation>
    </message>
    <message>
        <source>Unlocked, Press to Lock</source>
        <translation>Sbloccato, premere per bloccare</translation>
    </message>
    <message>
        <source>Change Calibration Password</source>
        <translation>Modifica password di calibrazione</translation>
    </message>
    <message>
        <source>Change Service Password</source>
        <translation>Modifica password di assistenza</translation>
    </message>
    <message>
        <source>Locked, Press to Unlock</source>
        <translation>Bloccato, premere per sbloccare</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>User 1 base units</source>
        <translation>Unità base utente 1</translation>
    </message>
    <message>
        <source>User 1 multiplier</source>
        <translation>Moltiplicatore utente 1</translation>
    </message>
    <message>
        <source>User 2 base units</source>
        <translation>Unità base utente 2</translation>
    </message>
    <message>
        <source>User 2 multiplier</source>
        <translation>Moltiplicatore utente 2</translation>
    </message>
    <message>
        <source>Barometric Pressure Units</source>
        <translation>Unità pressione barometrica</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
</context>
<context>
    <name>AppTouchscreenCalibration</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please press the center of each target</source>
        <translation>Premere il centro di ogni bersaglio</translation>
    </message>
    <message>
        <source>Touchscreen calibration successful</source>
        <translation>Calibrazione del touchscreen riuscita</translation>
    </message>
    <message>
        <source>Touchscreen calibration failed</source>
        <translation>Calibrazione del touchscreen non riuscita</translation>
    </message>
</context>
<context>
    <name>AppTroubleshoot</name>
    <message>
        <source>Error History</source>
        <translation>Cronologia errori</translation>
    </message>
    <message>
        <source>Remote History</source>
        <translation>Cronologia remota</translation>
    </message>
    <message>
        <source>Troubleshoot</source>
        <translation>Diagnostica</translation>
    </message>
</context>
<context>
    <name>AppUpgrade</name>
    <message>
        <source>Instrument</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>GPIB</source>
        <translation>GPIB</translation>
    </message>
    <message>
        <source>Sensor Board</source>
        <translation>Scheda sensori</translation>
    </message>
    <message>
        <source>USB Drive &gt; Head Data</source>
        <translation>Unità USB &gt; Dati testa</translation>
    </message>
    <message>
        <source>Head Data &gt; USB Drive</source>
        <translation>Dati testa &gt; Unità USB</translation>
    </message>
    <message>
        <source>Eject USB Drive</source>
        <translation>Espelli unità USB</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Writing to NTFS drives is not supported</source>
        <translation>La scrittura su unità NTFS non è supportata</translation>
    </message>
    <message>
        <source>Cannot write to USB drive</source>
        <translation>Impossibile scrivere sull&apos;unità USB</translation>
    </message>
    <message>
        <source>Copy all files from USB?</source>
        <translation>Copiare tutti i file da USB?</translation>
    </message>
    <message>
        <source>Copy all files to USB?</source>
        <translation>Copiare tutti i file su USB?</translation>
    </message>
    <message>
        <source>Copying head files from instrument to USB.</source>
        <translation>Copia dei file testa dallo strumento a USB.</translation>
    </message>
    <message>
        <source>No USB drive found</source>
        <translation>Nessuna unità USB trovata</translation>
    </message>
    <message>
        <source>Copied %1 file(s), %2 failed</source>
        <translation>%1 file copiati, %2 non riusciti</translation>
    </message>
    <message>
        <source>Successfully copied %1 file(s)</source>
        <translation>%1 file copiati correttamente</translation>
    </message>
    <message>
        <source>No files to copy</source>
        <translation>Nessun file da copiare</translation>
    </message>
    <message>
        <source>Copying head files from USB to instrument.</source>
        <translation>Copia dei file testa da USB allo strumento.</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>Sbloccare la calibrazione per copiare file testa da USB</translation>
    </message>
    <message>
        <source>Unable to copy head files from USB.  Maximum allowed is %1</source>
        <translation>Impossibile copiare file testa da USB.  Il massimo consentito è %1</translation>
    </message>
    <message>
        <source>No free head slot: copied %1 file(s)</source>
        <translation>Nessuna posizione testa libera: %1 file copiati</translation>
    </message>
    <message>
        <source>No valid head data files found</source>
        <translation>Nessun file dati testa valido trovato</translation>
    </message>
    <message>
        <source>Ejecting USB drive</source>
        <translation>Espulsione unità USB</translation>
    </message>
    <message>
        <source>Unable to eject USB drive</source>
        <translation>Impossibile espellere l&apos;unità USB</translation>
    </message>
</context>
<context>
    <name>AppreferenceLevel</name>
    <message>
        <source>Reference Level</source>
        <translation>Livello di riferimento</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Gas Temperature</source>
        <translation>Temperatura del gas</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>Gravità locale</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Densità del gas</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Azoto</translation>
    </message>
    <message>
        <source>Dry Air</source>
        <translation>Aria secca</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiale</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrico</translation>
    </message>
</context>
<context>
    <name>InputAsFoundLive</name>
    <message>
        <source>Select As Found/Live</source>
        <translation>Seleziona trovato/tempo reale</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Come trovato</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>In tempo reale</translation>
    </message>
</context>
<context>
    <name>InputAuxiliary</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Picco</translation>
    </message>
    <message>
        <source>Secondary Units</source>
        <translation>Unità secondarie</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Temperatura testa</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Umidità ambiente</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Pressione ambiente</translation>
    </message>
    <message>
        <source>Residual Pressure</source>
        <translation>Pressione residua</translation>
    </message>
    <message>
        <source>Uncertainty</source>
        <translation>Incertezza</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>Head Linearity</source>
        <translation>Linearità testa</translation>
    </message>
    <message>
        <source>Time since zero</source>
        <translation>Tempo dallo zero</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Auxiliary Display</source>
        <translation>Display ausiliario</translation>
    </message>
</context>
<context>
    <name>InputBaud</name>
    <message>
        <source>BAUD Rate</source>
        <translation>Velocità baud</translation>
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
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
</context>
<context>
    <name>InputBrightness</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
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
        <translation>Seleziona set di comandi</translation>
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
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Configuration 1</source>
        <translation>Configurazione 1</translation>
    </message>
    <message>
        <source>Configuration 2</source>
        <translation>Configurazione 2</translation>
    </message>
    <message>
        <source>Configuration 3</source>
        <translation>Configurazione 3</translation>
    </message>
    <message>
        <source>Configuration 4</source>
        <translation>Configurazione 4</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>InputDevice</name>
    <message>
        <source>Head</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Head Temp Probe</source>
        <translation>Sonda temperatura testa</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Pressione ambiente</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Umidità relativa</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barometro</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Sensore di vuoto</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Seleziona dispositivo</translation>
    </message>
</context>
<context>
    <name>InputDhcp</name>
    <message>
        <source>Select DHCP</source>
        <translation>Seleziona DHCP</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
</context>
<context>
    <name>InputDirection</name>
    <message>
        <source>Select Cal Direction</source>
        <translation>Seleziona direzione tar.</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Salita</translation>
    </message>
    <message>
        <source>Upscale/Downscale</source>
        <translation>Salita/Discesa</translation>
    </message>
</context>
<context>
    <name>InputEcho</name>
    <message>
        <source>Select Echo</source>
        <translation>Seleziona eco</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
</context>
<context>
    <name>InputFiles</name>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Copying head data file to USB.</source>
        <translation>Copia del file dati testa su USB.</translation>
    </message>
    <message>
        <source>Successfully copied one file to USB</source>
        <translation>Un file copiato correttamente su USB</translation>
    </message>
    <message>
        <source>Error: unable to copy file to USB</source>
        <translation>Errore: impossibile copiare il file su USB</translation>
    </message>
    <message>
        <source>Copying head data file from USB.</source>
        <translation>Copia del file dati testa da USB.</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>Sbloccare la calibrazione per copiare file testa da USB</translation>
    </message>
    <message>
        <source>Error: head file version not recognized. File not copied</source>
        <translation>Errore: versione del file testa non riconosciuta. File non copiato</translation>
    </message>
    <message>
        <source>Error: invalid file selected. File not copied from USB</source>
        <translation>Errore: file selezionato non valido. File non copiato da USB</translation>
    </message>
    <message>
        <source>Successfully copied one file from USB</source>
        <translation>Un file copiato correttamente da USB</translation>
    </message>
    <message>
        <source>Error: unable to copy file from USB</source>
        <translation>Errore: impossibile copiare il file da USB</translation>
    </message>
</context>
<context>
    <name>InputFilter</name>
    <message>
        <source>Select Filter</source>
        <translation>Seleziona filtro</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
</context>
<context>
    <name>InputHead</name>
    <message>
        <source>Select Head</source>
        <translation>Seleziona testa</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Warning! Invalid head selected. Unable to load.</source>
        <translation>Attenzione! Testa selezionata non valida. Impossibile caricare.</translation>
    </message>
    <message>
        <source>Gauge head selection not allowed when base is under vacuum.</source>
        <translation>Selezione di una testa relativa non consentita con la base sotto vuoto.</translation>
    </message>
    <message>
        <source>Warning! Absolute head not compatible with gauge base.

Continue?</source>
        <translation>Attenzione! Testa assoluta non compatibile con base relativa.

Continuare?</translation>
    </message>
    <message>
        <source>Delete this head data file?</source>
        <translation>Eliminare questo file dati della testa?</translation>
    </message>
    <message>
        <source>Error deleting file</source>
        <translation>Errore nell&apos;eliminazione del file</translation>
    </message>
    <message>
        <source>Head file deleted</source>
        <translation>File della testa eliminato</translation>
    </message>
</context>
<context>
    <name>InputInformation</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>InputKeyboard</name>
    <message>
        <source>Enter Value</source>
        <translation>Inserire il valore</translation>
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
        <translation>Seleziona unità</translation>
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
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>InputMassUnits</name>
    <message>
        <source>Kilograms</source>
        <translation>Chilogrammi</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Grammi</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Libbre</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Conteggi</translation>
    </message>
    <message>
        <source>Select Mass Units</source>
        <translation>Seleziona unità di massa</translation>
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
        <translation>Attenzione! Le modifiche andranno perse.

Continuare?</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>Attenzione! Le modifiche alla linearità andranno perse.

Continuare?</translation>
    </message>
    <message>
        <source>Restart load cell?</source>
        <translation>Riavviare la cella di carico?</translation>
    </message>
    <message>
        <source>Perform touchscreen calibration?</source>
        <translation>Eseguire la calibrazione del touchscreen?</translation>
    </message>
</context>
<context>
    <name>InputModel</name>
    <message>
        <source>Select Model</source>
        <translation>Seleziona modello</translation>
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
        <translation>Seleziona direzione motore</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Senso orario</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>Senso antiorario</translation>
    </message>
</context>
<context>
    <name>InputMotorType</name>
    <message>
        <source>Select Motor Type</source>
        <translation>Seleziona tipo motore</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>A spazzole</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>Brushless</translation>
    </message>
</context>
<context>
    <name>InputNag</name>
    <message>
        <source>Do not show this again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>SINISTRA</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DESTRA</translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation>INTERROMPI</translation>
    </message>
</context>
<context>
    <name>InputOption</name>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
</context>
<context>
    <name>InputPressureType</name>
    <message>
        <source>Select Pressure Type</source>
        <translation>Seleziona tipo pressione</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Assoluta</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Relativa</translation>
    </message>
    <message>
        <source>Bi Directional</source>
        <translation>Bidirezionale</translation>
    </message>
</context>
<context>
    <name>InputRateUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Seleziona unità</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 ore</translation>
    </message>
</context>
<context>
    <name>InputResolution</name>
    <message>
        <source>Select Resolution</source>
        <translation>Seleziona risoluzione</translation>
    </message>
    <message>
        <source>8 Digits</source>
        <translation>8 cifre</translation>
    </message>
    <message>
        <source>7 Digits</source>
        <translation>7 cifre</translation>
    </message>
    <message>
        <source>6 Digits</source>
        <translation>6 cifre</translation>
    </message>
    <message>
        <source>5 Digits</source>
        <translation>5 cifre</translation>
    </message>
</context>
<context>
    <name>InputSerialFormat</name>
    <message>
        <source>Select Serial Format</source>
        <translation>Seleziona formato seriale</translation>
    </message>
    <message>
        <source>8 Data Bits</source>
        <translation>8 bit di dati</translation>
    </message>
    <message>
        <source>7 Data Bits</source>
        <translation>7 bit di dati</translation>
    </message>
    <message>
        <source>2 Stop Bits</source>
        <translation>2 bit di stop</translation>
    </message>
    <message>
        <source>1 Stop Bit</source>
        <translation>1 bit di stop</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Nessuna parità</translation>
    </message>
    <message>
        <source>Even Parity</source>
        <translation>Parità pari</translation>
    </message>
    <message>
        <source>Odd Parity</source>
        <translation>Parità dispari</translation>
    </message>
</context>
<context>
    <name>InputTempUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Seleziona unità</translation>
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
        <translation>Seleziona terminazione</translation>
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
        <translation>m acqua di mare</translation>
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
        <translation>dine/cm²</translation>
    </message>
    <message>
        <source>grams/cm²</source>
        <translation>grammi/cm²</translation>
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
        <translation>Utente 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Utente 2</translation>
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
        <translation>in acqua di mare</translation>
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
        <translation>ft acqua di mare</translation>
    </message>
    <message>
        <source>% Full Scale</source>
        <translation>% fondo scala</translation>
    </message>
    <message>
        <source>Select Units</source>
        <translation>Seleziona unità</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiale</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrico</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sending load cell initial query</source>
        <translation>Invio della richiesta iniziale alla cella di carico</translation>
    </message>
    <message>
        <source>Waiting for load cell response</source>
        <translation>In attesa della risposta della cella di carico</translation>
    </message>
    <message>
        <source>Sending id query</source>
        <translation>Invio della richiesta di identificazione</translation>
    </message>
    <message>
        <source>Waiting for id response</source>
        <translation>In attesa della risposta di identificazione</translation>
    </message>
    <message>
        <source>Load cell not found</source>
        <translation>Cella di carico non trovata</translation>
    </message>
    <message>
        <source>Setting mode</source>
        <translation>Impostazione della modalità</translation>
    </message>
    <message>
        <source>Reading mode</source>
        <translation>Lettura della modalità</translation>
    </message>
    <message>
        <source>Setting zero</source>
        <translation>Impostazione dello zero</translation>
    </message>
    <message>
        <source>Waiting zero response</source>
        <translation>In attesa della risposta dello zero</translation>
    </message>
    <message>
        <source>Writing parameters</source>
        <translation>Scrittura dei parametri</translation>
    </message>
    <message>
        <source>Setting units</source>
        <translation>Impostazione delle unità</translation>
    </message>
    <message>
        <source>Reading units response</source>
        <translation>Lettura della risposta delle unità</translation>
    </message>
    <message>
        <source>Configuring internal calibration</source>
        <translation>Configurazione della calibrazione interna</translation>
    </message>
    <message>
        <source>Waiting internal calibration response</source>
        <translation>In attesa della risposta della calibrazione interna</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Defaults loaded successfully</source>
        <translation>Valori predefiniti caricati correttamente</translation>
    </message>
    <message>
        <source>Configuration 1 saved successfully</source>
        <translation>Configurazione 1 salvata correttamente</translation>
    </message>
    <message>
        <source>Configuration 2 saved successfully</source>
        <translation>Configurazione 2 salvata correttamente</translation>
    </message>
    <message>
        <source>Configuration 3 saved successfully</source>
        <translation>Configurazione 3 salvata correttamente</translation>
    </message>
    <message>
        <source>Configuration 4 saved successfully</source>
        <translation>Configurazione 4 salvata correttamente</translation>
    </message>
    <message>
        <source>Configuration 1 loaded successfully</source>
        <translation>Configurazione 1 caricata correttamente</translation>
    </message>
    <message>
        <source>Configuration 2 loaded successfully</source>
        <translation>Configurazione 2 caricata correttamente</translation>
    </message>
    <message>
        <source>Configuration 3 loaded successfully</source>
        <translation>Configurazione 3 caricata correttamente</translation>
    </message>
    <message>
        <source>Configuration 4 loaded successfully</source>
        <translation>Configurazione 4 caricata correttamente</translation>
    </message>
    <message>
        <source>Nonvolatile backup success</source>
        <translation>Backup della memoria non volatile riuscito</translation>
    </message>
    <message>
        <source>Nonvolatile restore success</source>
        <translation>Ripristino della memoria non volatile riuscito</translation>
    </message>
    <message>
        <source>Sanitize success. Please reboot the instrument</source>
        <translation>Cancellazione riuscita. Riavviare lo strumento</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>File: </translation>
    </message>
    <message>
        <source>has an invalid checksum</source>
        <translation>ha un checksum non valido</translation>
    </message>
    <message>
        <source>has invalid contents</source>
        <translation>ha un contenuto non valido</translation>
    </message>
    <message>
        <source>has an unrecognized version</source>
        <translation>ha una versione non riconosciuta</translation>
    </message>
    <message>
        <source>doesn&apos;t have a problem</source>
        <translation>non ha problemi</translation>
    </message>
    <message>
        <source>Would you like to delete it?</source>
        <translation>Eliminarlo?</translation>
    </message>
    <message>
        <source> head files are out of sync.
</source>
        <translation> i file della testa non sono sincronizzati.
</translation>
    </message>
    <message>
        <source>Left is a smarthead.
</source>
        <translation>A sinistra è una testa smart.
</translation>
    </message>
    <message>
        <source>Right is a smarthead.
</source>
        <translation>A destra è una testa smart.
</translation>
    </message>
    <message>
        <source>Right is a USB file.
</source>
        <translation>A destra è un file USB.
</translation>
    </message>
    <message>
        <source>
Which copy to keep?

</source>
        <translation>
Quale copia mantenere?

</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e altre </translation>
    </message>
    <message>
        <source> more ...
</source>
        <translation> ...
</translation>
    </message>
    <message>
        <source>Sync successful
</source>
        <translation>Sincronizzazione riuscita
</translation>
    </message>
    <message>
        <source>Sync failed
</source>
        <translation>Sincronizzazione non riuscita
</translation>
    </message>
    <message>
        <source>Please select a head before starting the motor.</source>
        <translation>Selezionare una testa prima di avviare il motore.</translation>
    </message>
    <message>
        <source>Verifying Smart Head</source>
        <translation>Verifica della smart head</translation>
    </message>
    <message>
        <source>Smart head initialization</source>
        <translation>Inizializzazione della smart head</translation>
    </message>
    <message>
        <source>Smart head initialization
Stopping motor</source>
        <translation>Inizializzazione della smart head
Arresto del motore</translation>
    </message>
    <message>
        <source>Reading from Smart Head</source>
        <translation>Lettura dalla smart head</translation>
    </message>
    <message>
        <source>Reading Smart Head Backup</source>
        <translation>Lettura del backup della smart head</translation>
    </message>
    <message>
        <source>Timeout while reading from Smart Head</source>
        <translation>Timeout durante la lettura dalla smart head</translation>
    </message>
    <message>
        <source>Finished verifying Smart Head</source>
        <translation>Verifica della smart head completata</translation>
    </message>
    <message>
        <source>Finished reading from Smart Head</source>
        <translation>Lettura dalla smart head completata</translation>
    </message>
    <message>
        <source>Verifying from Smart Head Failed</source>
        <translation>Verifica della smart head non riuscita</translation>
    </message>
    <message>
        <source>Reading from Smart Head Failed</source>
        <translation>Lettura dalla smart head non riuscita</translation>
    </message>
    <message>
        <source>Restoring last good data to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>Ripristino degli ultimi dati validi nella smart head.

Non scollegare la smart head né l&apos;alimentazione.</translation>
    </message>
    <message>
        <source>Writing to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>Scrittura nella smart head.

Non scollegare la smart head né l&apos;alimentazione.</translation>
    </message>
    <message>
        <source>Error while writing to Smart Head. Plug smart head back in and press OK.</source>
        <translation>Errore di scrittura nella smart head. Ricollegare la smart head e premere OK.</translation>
    </message>
    <message>
        <source>Writing to Smart Head complete</source>
        <translation>Scrittura nella smart head completata</translation>
    </message>
    <message>
        <source>Zero not performed.</source>
        <translation>Zero non eseguito.</translation>
    </message>
    <message>
        <source>Zero upper limit exceeded.</source>
        <translation>Limite superiore dello zero superato.</translation>
    </message>
    <message>
        <source>Zero lower limit exceeded.</source>
        <translation>Limite inferiore dello zero superato.</translation>
    </message>
    <message>
        <source>Zero process timeout.</source>
        <translation>Timeout del processo di zero.</translation>
    </message>
    <message>
        <source>Zero failed. Loadcell error.</source>
        <translation>Zero non riuscito. Errore cella di carico.</translation>
    </message>
    <message>
        <source>Span process not started.</source>
        <translation>Span non avviato.</translation>
    </message>
    <message>
        <source>Span process error.</source>
        <translation>Errore del processo di span.</translation>
    </message>
    <message>
        <source>Span process aborted.</source>
        <translation>Span interrotto.</translation>
    </message>
    <message>
        <source>Span process timeout.</source>
        <translation>Timeout del processo di span.</translation>
    </message>
    <message>
        <source>Span failed. Loadcell error.</source>
        <translation>Span non riuscito. Errore cella di carico.</translation>
    </message>
    <message>
        <source>Tare not performed.</source>
        <translation>Tara non eseguita.</translation>
    </message>
    <message>
        <source>Tare upper limit exceeded.</source>
        <translation>Limite superiore della tara superato.</translation>
    </message>
    <message>
        <source>Tare lower limit exceeded.</source>
        <translation>Limite inferiore della tara superato.</translation>
    </message>
    <message>
        <source>Tare process timeout.</source>
        <translation>Timeout del processo di tara.</translation>
    </message>
    <message>
        <source>Tare failed. Loadcell error.</source>
        <translation>Tara non riuscita. Errore cella di carico.</translation>
    </message>
    <message>
        <source>Cal Test not performed.</source>
        <translation>Test di calibrazione non eseguito.</translation>
    </message>
    <message>
        <source>Cal Test not possible.</source>
        <translation>Test di calibrazione non possibile.</translation>
    </message>
    <message>
        <source>Cal Test aborted.</source>
        <translation>Test di calibrazione interrotto.</translation>
    </message>
    <message>
        <source>Cal Test process timeout.</source>
        <translation>Timeout del test di calibrazione.</translation>
    </message>
    <message>
        <source>Cal Test failed. Loadcell error.</source>
        <translation>Test di calibrazione non riuscito. Errore cella di carico.</translation>
    </message>
    <message>
        <source>Exercise process not started.</source>
        <translation>Esercizio non avviato.</translation>
    </message>
    <message>
        <source>Exercise process timeout.</source>
        <translation>Timeout dell&apos;esercizio.</translation>
    </message>
    <message>
        <source>Exercise process error.</source>
        <translation>Errore dell&apos;esercizio.</translation>
    </message>
    <message>
        <source>Exercise failed. Loadcell error.</source>
        <translation>Esercizio non riuscito. Errore cella di carico.</translation>
    </message>
    <message>
        <source>Zero process started.</source>
        <translation>Processo di zero avviato.</translation>
    </message>
    <message>
        <source>Zero process successful.</source>
        <translation>Zero riuscito.</translation>
    </message>
    <message>
        <source>Zero process failed.</source>
        <translation>Zero non riuscito.</translation>
    </message>
    <message>
        <source>Span process started.</source>
        <translation>Processo di span avviato.</translation>
    </message>
    <message>
        <source>Please stack weight :</source>
        <translation>Caricare il peso :</translation>
    </message>
    <message>
        <source>Span process successful.</source>
        <translation>Span riuscito.</translation>
    </message>
    <message>
        <source>Span process failed.</source>
        <translation>Span non riuscito.</translation>
    </message>
    <message>
        <source>Exercise Load Cell process started.</source>
        <translation>Esercizio della cella di carico avviato.</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Tare process started.</source>
        <translation>Processo di tara avviato.</translation>
    </message>
    <message>
        <source>Tare process successful.</source>
        <translation>Tara riuscita.</translation>
    </message>
    <message>
        <source>Tare process failed.</source>
        <translation>Tara non riuscita.</translation>
    </message>
    <message>
        <source>Cal Test process started.</source>
        <translation>Test di calibrazione avviato.</translation>
    </message>
    <message>
        <source>Cal Test process successful.</source>
        <translation>Test di calibrazione riuscito.</translation>
    </message>
    <message>
        <source>Cal Test process failed.</source>
        <translation>Test di calibrazione non riuscito.</translation>
    </message>
</context>
</TS>
