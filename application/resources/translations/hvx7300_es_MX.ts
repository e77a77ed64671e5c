<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_MX">
<context>
    <name>AppData</name>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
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
        <translation>EMM humedad</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>Temp. cabezal</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>Presión residual</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Densidad del gas</translation>
    </message>
    <message>
        <source>Distortion Corr.</source>
        <translation>Corr. distorsión</translation>
    </message>
    <message>
        <source>Gravity Corr.</source>
        <translation>Corr. gravedad</translation>
    </message>
    <message>
        <source>Temp Corr.</source>
        <translation>Corr. temperatura</translation>
    </message>
    <message>
        <source>Density Corr.</source>
        <translation>Corr. densidad</translation>
    </message>
    <message>
        <source>Kn</source>
        <translation>Kn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
</context>
<context>
    <name>AppHead</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Head Settings</source>
        <translation>Configuración del cabezal</translation>
    </message>
    <message>
        <source>Selected Head</source>
        <translation>Cabezal seleccionado</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Piston/Cylinder Serial Number</source>
        <translation>Número de serie pistón/cilindro</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Kn Units</source>
        <translation>Unidades de Kn</translation>
    </message>
    <message>
        <source>Kn Absolute</source>
        <translation>Kn absoluto</translation>
    </message>
    <message>
        <source>Kn Gauge</source>
        <translation>Kn manométrico</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Tipo de presión</translation>
    </message>
    <message>
        <source>Piston Temperature Coefficient</source>
        <translation>Coeficiente de temperatura del pistón</translation>
    </message>
    <message>
        <source>P/C Mass Density</source>
        <translation>Densidad de masa P/C</translation>
    </message>
    <message>
        <source>Distortion Coefficient (λ)</source>
        <translation>Coeficiente de distorsión (λ)</translation>
    </message>
    <message>
        <source>Motor Type</source>
        <translation>Tipo de motor</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>Límite del motor</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Velocidad del motor</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>Gravedad local</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Restore
Backup</source>
        <translation>Restaurar
respaldo</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluta</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Manométrica</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>Con escobillas</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>Sin escobillas</translation>
    </message>
    <message>
        <source>A head with that serial number already exists</source>
        <translation>Ya existe un cabezal con ese número de serie</translation>
    </message>
    <message>
        <source>Changing the range will reset the linearity for this head.  Proceed?</source>
        <translation>Cambiar el rango restablece la linealidad de este cabezal.  ¿Continuar?</translation>
    </message>
    <message>
        <source>Save to smart head?</source>
        <translation>¿Guardar en el cabezal inteligente?</translation>
    </message>
    <message>
        <source>Create new head data file?</source>
        <translation>¿Crear un nuevo archivo de datos del cabezal?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>¿Guardar los datos del cabezal?</translation>
    </message>
    <message>
        <source>Smart head saved successfully</source>
        <translation>Cabezal inteligente guardado correctamente</translation>
    </message>
    <message>
        <source>Error saving to smart head</source>
        <translation>Error al guardar en el cabezal inteligente</translation>
    </message>
    <message>
        <source>Head file created</source>
        <translation>Archivo del cabezal creado</translation>
    </message>
    <message>
        <source>Error creating file</source>
        <translation>Error al crear el archivo</translation>
    </message>
    <message>
        <source>Head data saved successfully</source>
        <translation>Datos del cabezal guardados correctamente</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Error al guardar los datos del cabezal</translation>
    </message>
    <message>
        <source>A file with that name already exists.  Overwrite?</source>
        <translation>Ya existe un archivo con ese nombre.  ¿Sobrescribir?</translation>
    </message>
    <message>
        <source>Restore Backup Smart Head?

This will restore all factory data (calibration, Kn values, motor speed, motor limit, accuracy etc.)</source>
        <translation>¿Restaurar el respaldo del cabezal inteligente?

Se restaurarán todos los datos de fábrica (calibración, valores de Kn, velocidad del motor, límite del motor, exactitud, etc.)</translation>
    </message>
</context>
<context>
    <name>AppHeadData</name>
    <message>
        <source>Head:</source>
        <translation>Cabezal:</translation>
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
        <translation>Rango:</translation>
    </message>
    <message>
        <source>Kn Units:</source>
        <translation>Unidades Kn:</translation>
    </message>
    <message>
        <source>Kn Absolute:</source>
        <translation>Kn absoluto:</translation>
    </message>
    <message>
        <source>Kn Gauge:</source>
        <translation>Kn manométrico:</translation>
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
        <translation>Tipo de motor:</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>Límite del motor:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Exactitud:</translation>
    </message>
    <message>
        <source>Pressure Type:</source>
        <translation>Tipo de presión:</translation>
    </message>
    <message>
        <source>Head Information</source>
        <translation>Información del cabezal</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabezal</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>Límite del motor</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Exactitud</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Error al guardar los datos del cabezal</translation>
    </message>
    <message>
        <source>Please Note:

Head and base must be calibrated as a matched pair for the &quot;Premium&quot; uncertainty to be valid. Uncertainty set to &quot;Standard&quot; level.</source>
        <translation>Nota:

El cabezal y la base deben calibrarse como par para que la incertidumbre &quot;Premium&quot; sea válida. Incertidumbre establecida en el nivel &quot;Standard&quot;.</translation>
    </message>
</context>
<context>
    <name>AppInstallerProgress</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>AppService</name>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Locked, Press to Enter Password</source>
        <translation>Bloqueado, presione para ingresar la contraseña</translation>
    </message>
    <message>
        <source>Unlocked, Press to Lock</source>
        <translation>Desbloqueado, presione para bloquear</translation>
    </message>
    <message>
        <source>Change Calibration Password</source>
        <translation>Cambiar contraseña de calibración</translation>
    </message>
    <message>
        <source>Change Service Password</source>
        <translation>Cambiar contraseña de servicio</translation>
    </message>
    <message>
        <source>Locked, Press to Unlock</source>
        <translation>Bloqueado, presione para desbloquear</translation>
    </message>
</context>
<context>
    <name>AppreferenceLevel</name>
    <message>
        <source>Reference Level</source>
        <translation>Nivel de referencia</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Gas Temperature</source>
        <translation>Temperatura del gas</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>Gravedad local</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Densidad del gas</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Nitrógeno</translation>
    </message>
    <message>
        <source>Dry Air</source>
        <translation>Aire seco</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
</context>
<context>
    <name>InputAuxiliary</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Secondary Units</source>
        <translation>Unidades secundarias</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Temperatura del cabezal</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Humedad ambiente</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Presión ambiente</translation>
    </message>
    <message>
        <source>Residual Pressure</source>
        <translation>Presión residual</translation>
    </message>
    <message>
        <source>Uncertainty</source>
        <translation>Incertidumbre</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>Head Linearity</source>
        <translation>Linealidad del cabezal</translation>
    </message>
    <message>
        <source>Time since zero</source>
        <translation>Tiempo desde el cero</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>Auxiliary Display</source>
        <translation>Pantalla auxiliar</translation>
    </message>
</context>
<context>
    <name>InputBaud</name>
    <message>
        <source>BAUD Rate</source>
        <translation>Velocidad en baudios</translation>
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
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
</context>
<context>
    <name>InputBrightness</name>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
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
        <translation>Seleccionar conjunto de comandos</translation>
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
        <translation>Seleccionar DHCP</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
</context>
<context>
    <name>InputEcho</name>
    <message>
        <source>Select Echo</source>
        <translation>Seleccionar eco</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
</context>
<context>
    <name>InputFilter</name>
    <message>
        <source>Select Filter</source>
        <translation>Seleccionar filtro</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
</context>
<context>
    <name>InputHead</name>
    <message>
        <source>Select Head</source>
        <translation>Seleccionar cabezal</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Warning! Invalid head selected. Unable to load.</source>
        <translation>¡Advertencia! Cabezal seleccionado no válido. No se puede cargar.</translation>
    </message>
    <message>
        <source>Gauge head selection not allowed when base is under vacuum.</source>
        <translation>No se permite seleccionar un cabezal manométrico con la base bajo vacío.</translation>
    </message>
    <message>
        <source>Warning! Absolute head not compatible with gauge base.

Continue?</source>
        <translation>¡Advertencia! Cabezal absoluto no compatible con base manométrica.

¿Continuar?</translation>
    </message>
    <message>
        <source>Delete this head data file?</source>
        <translation>¿Eliminar este archivo de datos del cabezal?</translation>
    </message>
    <message>
        <source>Error deleting file</source>
        <translation>Error al eliminar el archivo</translation>
    </message>
    <message>
        <source>Head file deleted</source>
        <translation>Archivo del cabezal eliminado</translation>
    </message>
</context>
<context>
    <name>InputInformation</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>InputKeyboard</name>
    <message>
        <source>Enter Value</source>
        <translation>Ingrese el valor</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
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
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>InputMassUnits</name>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramos</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramos</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Libras</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Onzas</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Select Mass Units</source>
        <translation>Seleccionar unidad de masa</translation>
    </message>
</context>
<context>
    <name>InputNag</name>
    <message>
        <source>Do not show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>IZQUIERDA</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DERECHA</translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation>ABORTAR</translation>
    </message>
</context>
<context>
    <name>InputResolution</name>
    <message>
        <source>Select Resolution</source>
        <translation>Seleccionar resolución</translation>
    </message>
    <message>
        <source>8 Digits</source>
        <translation>8 dígitos</translation>
    </message>
    <message>
        <source>7 Digits</source>
        <translation>7 dígitos</translation>
    </message>
    <message>
        <source>6 Digits</source>
        <translation>6 dígitos</translation>
    </message>
    <message>
        <source>5 Digits</source>
        <translation>5 dígitos</translation>
    </message>
</context>
<context>
    <name>InputSerialFormat</name>
    <message>
        <source>Select Serial Format</source>
        <translation>Seleccionar formato serie</translation>
    </message>
    <message>
        <source>8 Data Bits</source>
        <translation>8 bits de datos</translation>
    </message>
    <message>
        <source>7 Data Bits</source>
        <translation>7 bits de datos</translation>
    </message>
    <message>
        <source>2 Stop Bits</source>
        <translation>2 bits de parada</translation>
    </message>
    <message>
        <source>1 Stop Bit</source>
        <translation>1 bit de parada</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Sin paridad</translation>
    </message>
    <message>
        <source>Even Parity</source>
        <translation>Paridad par</translation>
    </message>
    <message>
        <source>Odd Parity</source>
        <translation>Paridad impar</translation>
    </message>
</context>
<context>
    <name>InputTerminationChar</name>
    <message>
        <source>Select Termination</source>
        <translation>Seleccionar terminación</translation>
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
        <translation>m agua de mar</translation>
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
        <translation>dinas/cm²</translation>
    </message>
    <message>
        <source>grams/cm²</source>
        <translation>gramos/cm²</translation>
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
        <translation>Usuario 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Usuario 2</translation>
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
        <translation>in agua de mar</translation>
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
        <translation>ft agua de mar</translation>
    </message>
    <message>
        <source>% Full Scale</source>
        <translation>% escala completa</translation>
    </message>
    <message>
        <source>Select Units</source>
        <translation>Seleccionar unidades</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sending load cell initial query</source>
        <translation>Enviando consulta inicial a la celda de carga</translation>
    </message>
    <message>
        <source>Waiting for load cell response</source>
        <translation>Esperando respuesta de la celda de carga</translation>
    </message>
    <message>
        <source>Sending id query</source>
        <translation>Enviando consulta de identificación</translation>
    </message>
    <message>
        <source>Waiting for id response</source>
        <translation>Esperando respuesta de identificación</translation>
    </message>
    <message>
        <source>Load cell not found</source>
        <translation>Celda de carga no encontrada</translation>
    </message>
    <message>
        <source>Setting mode</source>
        <translation>Configurando modo</translation>
    </message>
    <message>
        <source>Reading mode</source>
        <translation>Leyendo modo</translation>
    </message>
    <message>
        <source>Setting zero</source>
        <translation>Ajustando cero</translation>
    </message>
    <message>
        <source>Waiting zero response</source>
        <translation>Esperando respuesta de cero</translation>
    </message>
    <message>
        <source>Writing parameters</source>
        <translation>Escribiendo parámetros</translation>
    </message>
    <message>
        <source>Setting units</source>
        <translation>Configurando unidades</translation>
    </message>
    <message>
        <source>Reading units response</source>
        <translation>Leyendo respuesta de unidades</translation>
    </message>
    <message>
        <source>Configuring internal calibration</source>
        <translation>Configurando calibración interna</translation>
    </message>
    <message>
        <source>Waiting internal calibration response</source>
        <translation>Esperando respuesta de calibración interna</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Defaults loaded successfully</source>
        <translation>Valores predeterminados cargados correctamente</translation>
    </message>
    <message>
        <source>Configuration 1 saved successfully</source>
        <translation>Configuración 1 guardada correctamente</translation>
    </message>
    <message>
        <source>Configuration 2 saved successfully</source>
        <translation>Configuración 2 guardada correctamente</translation>
    </message>
    <message>
        <source>Configuration 3 saved successfully</source>
        <translation>Configuración 3 guardada correctamente</translation>
    </message>
    <message>
        <source>Configuration 4 saved successfully</source>
        <translation>Configuración 4 guardada correctamente</translation>
    </message>
    <message>
        <source>Configuration 1 loaded successfully</source>
        <translation>Configuración 1 cargada correctamente</translation>
    </message>
    <message>
        <source>Configuration 2 loaded successfully</source>
        <translation>Configuración 2 cargada correctamente</translation>
    </message>
    <message>
        <source>Configuration 3 loaded successfully</source>
        <translation>Configuración 3 cargada correctamente</translation>
    </message>
    <message>
        <source>Configuration 4 loaded successfully</source>
        <translation>Configuración 4 cargada correctamente</translation>
    </message>
    <message>
        <source>Nonvolatile backup success</source>
        <translation>Respaldo de memoria no volátil exitoso</translation>
    </message>
    <message>
        <source>Nonvolatile restore success</source>
        <translation>Restauración de memoria no volátil exitosa</translation>
    </message>
    <message>
        <source>Sanitize success. Please reboot the instrument</source>
        <translation>Borrado exitoso. Reinicie el instrumento</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Archivo: </translation>
    </message>
    <message>
        <source>has an invalid checksum</source>
        <translation>tiene una suma de verificación no válida</translation>
    </message>
    <message>
        <source>has invalid contents</source>
        <translation>tiene un contenido no válido</translation>
    </message>
    <message>
        <source>has an unrecognized version</source>
        <translation>tiene una versión no reconocida</translation>
    </message>
    <message>
        <source>doesn&apos;t have a problem</source>
        <translation>no tiene ningún problema</translation>
    </message>
    <message>
        <source>Would you like to delete it?</source>
        <translation>¿Desea eliminarlo?</translation>
    </message>
    <message>
        <source> head files are out of sync.
</source>
        <translation> los archivos del cabezal no están sincronizados.
</translation>
    </message>
    <message>
        <source>Left is a smarthead.
</source>
        <translation>La izquierda es un cabezal inteligente.
</translation>
    </message>
    <message>
        <source>Right is a smarthead.
</source>
        <translation>La derecha es un cabezal inteligente.
</translation>
    </message>
    <message>
        <source>Right is a USB file.
</source>
        <translation>La derecha es un archivo USB.
</translation>
    </message>
    <message>
        <source>
Which copy to keep?

</source>
        <translation>
¿Qué copia conservar?

</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source> more ...
</source>
        <translation> más ...
</translation>
    </message>
    <message>
        <source>Sync successful
</source>
        <translation>Sincronización correcta
</translation>
    </message>
    <message>
        <source>Sync failed
</source>
        <translation>Error de sincronización
</translation>
    </message>
    <message>
        <source>Please select a head before starting the motor.</source>
        <translation>Seleccione un cabezal antes de arrancar el motor.</translation>
    </message>
    <message>
        <source>Verifying Smart Head</source>
        <translation>Verificando el cabezal inteligente</translation>
    </message>
    <message>
        <source>Smart head initialization</source>
        <translation>Inicialización del cabezal inteligente</translation>
    </message>
    <message>
        <source>Smart head initialization
Stopping motor</source>
        <translation>Inicialización del cabezal inteligente
Deteniendo el motor</translation>
    </message>
    <message>
        <source>Reading from Smart Head</source>
        <translation>Leyendo el cabezal inteligente</translation>
    </message>
    <message>
        <source>Reading Smart Head Backup</source>
        <translation>Leyendo el respaldo del cabezal inteligente</translation>
    </message>
    <message>
        <source>Timeout while reading from Smart Head</source>
        <translation>Tiempo agotado al leer el cabezal inteligente</translation>
    </message>
    <message>
        <source>Finished verifying Smart Head</source>
        <translation>Verificación del cabezal inteligente terminada</translation>
    </message>
    <message>
        <source>Finished reading from Smart Head</source>
        <translation>Lectura del cabezal inteligente terminada</translation>
    </message>
    <message>
        <source>Verifying from Smart Head Failed</source>
        <translation>Falló la verificación del cabezal inteligente</translation>
    </message>
    <message>
        <source>Reading from Smart Head Failed</source>
        <translation>Falló la lectura del cabezal inteligente</translation>
    </message>
    <message>
        <source>Restoring last good data to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>Restaurando los últimos datos válidos en el cabezal inteligente.

No desconecte el cabezal inteligente ni la alimentación.</translation>
    </message>
    <message>
        <source>Writing to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>Escribiendo en el cabezal inteligente.

No desconecte el cabezal inteligente ni la alimentación.</translation>
    </message>
    <message>
        <source>Error while writing to Smart Head. Plug smart head back in and press OK.</source>
        <translation>Error al escribir en el cabezal inteligente. Vuelva a conectar el cabezal inteligente y pulse OK.</translation>
    </message>
    <message>
        <source>Writing to Smart Head complete</source>
        <translation>Escritura en el cabezal inteligente terminada</translation>
    </message>
</context>
</TS>
