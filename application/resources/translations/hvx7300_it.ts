<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
</context>
</TS>
