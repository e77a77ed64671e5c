<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
</context>
</TS>
