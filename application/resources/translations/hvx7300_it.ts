<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
    <name>InputLanguage</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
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
</context>
</TS>
