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
    <name>AppInstallerProgress</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
</context>
</TS>
