<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_MX">
<context>
    <name>AppCalData</name>
    <message>
        <source>Cal Data</source>
        <translation>Datos de cal.</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Tipo de presión</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Piston Cylinder Serial Number</source>
        <translation>N.º de serie pistón-cilindro</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Date of Cal</source>
        <translation>Fecha de cal.</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>Restaurar cal. de fábrica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Temperatura del cabezal</translation>
    </message>
    <message>
        <source>No Probe Found</source>
        <translation>No se encontró sonda</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Presión ambiente</translation>
    </message>
    <message>
        <source>No Sensor Found</source>
        <translation>No se encontró sensor</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Humedad relativa</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barómetro</translation>
    </message>
    <message>
        <source>No Barometer Found</source>
        <translation>No se encontró barómetro</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Sensor de vacío</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Manométrica</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluta</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <source>No Head Selected</source>
        <translation>Ningún cabezal seleccionado</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>¿Restaurar la calibración de fábrica?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>¿Guardar los datos del cabezal?</translation>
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
        <source>Error restoring factory calibration</source>
        <translation>Error al restaurar la calibración de fábrica</translation>
    </message>
</context>
<context>
    <name>AppCalibrate</name>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*Calibración de fábrica*</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabezal</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Temperatura del cabezal</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Presión ambiente</translation>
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
        <source>Barometer</source>
        <translation>Barómetro</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Sensor de vacío</translation>
    </message>
    <message>
        <source>One Point Cal</source>
        <translation>Calibración de un punto</translation>
    </message>
    <message>
        <source>Two Point Cal</source>
        <translation>Calibración de dos puntos</translation>
    </message>
    <message>
        <source>Linearization</source>
        <translation>Linealización</translation>
    </message>
    <message>
        <source>As Found / Live</source>
        <translation>Como se encontró / En vivo</translation>
    </message>
    <message>
        <source>Number of Points</source>
        <translation>Número de puntos</translation>
    </message>
    <message>
        <source>Reference Direction</source>
        <translation>Dirección de la referencia</translation>
    </message>
    <message>
        <source>Reading Direction</source>
        <translation>Dirección de la lectura</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Tipo de presión</translation>
    </message>
    <message>
        <source>Clear Existing Linearity</source>
        <translation>Borrar linealidad existente</translation>
    </message>
    <message>
        <source>Restore Factory Linearity</source>
        <translation>Restaurar linealidad de fábrica</translation>
    </message>
    <message>
        <source> ↑Reference</source>
        <translation> ↑Referencia</translation>
    </message>
    <message>
        <source> ↑Reading</source>
        <translation> ↑Lectura</translation>
    </message>
    <message>
        <source> ↓Reference</source>
        <translation> ↓Referencia</translation>
    </message>
    <message>
        <source> ↓Reading</source>
        <translation> ↓Lectura</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>Intersección</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>Restaurar calibración de fábrica</translation>
    </message>
    <message>
        <source>Low Point</source>
        <translation>Punto bajo</translation>
    </message>
    <message>
        <source>High Point</source>
        <translation>Punto alto</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Manométrica</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluta</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>Bidireccional</translation>
    </message>
    <message>
        <source>Linearization not allowed in emulation mode</source>
        <translation>Linealización no permitida en modo de emulación</translation>
    </message>
    <message>
        <source>Reference should be vented for gauge linearization</source>
        <translation>La referencia debe estar ventilada para la linealización manométrica</translation>
    </message>
    <message>
        <source>Reference should be pumped down for absolute linearization</source>
        <translation>La referencia debe estar evacuada para la linealización absoluta</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>¡Advertencia! Se perderán los cambios de linealidad.

¿Continuar?</translation>
    </message>
    <message>
        <source>Please set local gravity before calibrating.  Set value now?</source>
        <translation>Configure la gravedad local antes de calibrar.  ¿Configurar el valor ahora?</translation>
    </message>
    <message>
        <source>Upscale/Downscale</source>
        <translation>Ascendente/Descendente</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Como se encontró</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message>
        <source>One point cal successful</source>
        <translation>Calibración de un punto correcta</translation>
    </message>
    <message>
        <source>One point cal failed</source>
        <translation>Falló la calibración de un punto</translation>
    </message>
    <message>
        <source>Cal Error: Data entry incomplete</source>
        <translation>Error de calibración: entrada de datos incompleta</translation>
    </message>
    <message>
        <source>Two point calibration successful</source>
        <translation>Calibración de dos puntos correcta</translation>
    </message>
    <message>
        <source>Two point calibration could not be saved</source>
        <translation>No se pudo guardar la calibración de dos puntos</translation>
    </message>
    <message>
        <source>Restore factory zero?</source>
        <translation>¿Restaurar el cero de fábrica?</translation>
    </message>
    <message>
        <source>Restore factory zero and span?</source>
        <translation>¿Restaurar el cero y el span de fábrica?</translation>
    </message>
    <message>
        <source>Error restoring
factory calibration</source>
        <translation>Error al restaurar
la calibración de fábrica</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Humedad relativa</translation>
    </message>
    <message>
        <source>: One Point</source>
        <translation>: Un punto</translation>
    </message>
    <message>
        <source>: Two Point</source>
        <translation>: Dos puntos</translation>
    </message>
    <message>
        <source>No failure occurred</source>
        <translation>No se produjo ningún fallo</translation>
    </message>
    <message>
        <source>Difference in actual pressures too small</source>
        <translation>Diferencia entre las presiones reales demasiado pequeña</translation>
    </message>
    <message>
        <source>Span adjustment out of range</source>
        <translation>Ajuste de span fuera de rango</translation>
    </message>
    <message>
        <source>Zero adjustment out of range</source>
        <translation>Ajuste de cero fuera de rango</translation>
    </message>
    <message>
        <source>Zero adjustment could not be set</source>
        <translation>No se pudo establecer el ajuste de cero</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Fallo desconocido</translation>
    </message>
    <message>
        <source>Cal Error: Unable to adjust. Check input data</source>
        <translation>Error de cal.: no se puede ajustar. Verifique los datos de entrada</translation>
    </message>
    <message>
        <source>Cal Error: Segment discontinuity</source>
        <translation>Error de cal.: discontinuidad de segmento</translation>
    </message>
    <message>
        <source>Head linearity coefficients out of tolerance, please re-linearize.</source>
        <translation>Coeficientes de linealidad del cabezal fuera de tolerancia, vuelva a linealizar.</translation>
    </message>
    <message>
        <source>Cal Error: Invalid head selected</source>
        <translation>Error de cal.: cabezal seleccionado no válido</translation>
    </message>
    <message>
        <source>Command not supported for device</source>
        <translation>Comando no compatible con el dispositivo</translation>
    </message>
    <message>
        <source>Clear existing
linearity correction?</source>
        <translation>¿Borrar la corrección
de linealidad existente?</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>¿Restaurar la calibración de fábrica?</translation>
    </message>
    <message>
        <source>Default values
loaded successfully</source>
        <translation>Valores predeterminados
cargados correctamente</translation>
    </message>
    <message>
        <source>Error clearing
existing linearity</source>
        <translation>Error al borrar
la linealidad existente</translation>
    </message>
    <message>
        <source>Restored factory linearity</source>
        <translation>Linealidad de fábrica restaurada</translation>
    </message>
    <message>
        <source>Error restoring
factory linearity</source>
        <translation>Error al restaurar
la linealidad de fábrica</translation>
    </message>
    <message>
        <source>Would you like to clear this point?</source>
        <translation>¿Desea borrar este punto?</translation>
    </message>
    <message>
        <source>↑Reference</source>
        <translation>↑Referencia</translation>
    </message>
    <message>
        <source>↑Reading</source>
        <translation>↑Lectura</translation>
    </message>
    <message>
        <source>↓Reference</source>
        <translation>↓Referencia</translation>
    </message>
    <message>
        <source>↓Reading</source>
        <translation>↓Lectura</translation>
    </message>
    <message>
        <source>This device does not support linearity</source>
        <translation>Este dispositivo no admite linealidad</translation>
    </message>
    <message>
        <source>Linearity calculation succeeded.
Press save</source>
        <translation>Cálculo de linealidad correcto.
Presione Guardar</translation>
    </message>
    <message>
        <source>Linearity calculation failure:</source>
        <translation>Falla en el cálculo de linealidad:</translation>
    </message>
    <message>
        <source>Linearity adjustment saved</source>
        <translation>Ajuste de linealidad guardado</translation>
    </message>
    <message>
        <source>Linearity save failure:<byte value="xd"/>
See error log</source>
        <translation>Falla al guardar la linealidad:<byte value="xd"/>
Consulte el registro de errores</translation>
    </message>
</context>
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
    <name>AppDisplay</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Bar Graph</source>
        <translation>Gráfica de barras</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Uptime Clock</source>
        <translation>Reloj de funcionamiento</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Ajustes de pantalla</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
</context>
<context>
    <name>AppEmmSettings</name>
    <message>
        <source>Limits</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Industrial</source>
        <translation>Industrial</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Presión ambiente</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Humedad relativa</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Temperatura del cabezal</translation>
    </message>
    <message>
        <source>Pressure Stable</source>
        <translation>Presión estable</translation>
    </message>
    <message>
        <source>Pressure Stable Delay</source>
        <translation>Retardo de presión estable</translation>
    </message>
    <message>
        <source>Stable Vacuum</source>
        <translation>Vacío estable</translation>
    </message>
    <message>
        <source>Not every limit of this set
could be applied</source>
        <translation>No se pudieron aplicar
todos los límites de este conjunto</translation>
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
    <name>AppHome</name>
    <message>
        <source>Uncertainty</source>
        <translation>Incertidumbre</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>Temp. cabezal</translation>
    </message>
    <message>
        <source>Ambient Temp</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Humedad ambiente</translation>
    </message>
    <message>
        <source>Ambient Press</source>
        <translation>Presión ambiente</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>Presión residual</translation>
    </message>
    <message>
        <source>Alt Units</source>
        <translation>Unid. alt.</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Densidad gas</translation>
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
        <translation>Corr. gravedad</translation>
    </message>
    <message>
        <source>Density Corr</source>
        <translation>Corr. densidad</translation>
    </message>
    <message>
        <source>P/C param</source>
        <translation>Param. P/C</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>Head Linearity</source>
        <translation>Linealidad cabezal</translation>
    </message>
    <message>
        <source>Time since zero</source>
        <translation>Tiempo desde cero</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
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
        <translation>Inicio</translation>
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
        <translation>No se puede poner a cero
Celda de carga ocupada</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell unstable</source>
        <translation>No se puede poner a cero
Celda de carga inestable</translation>
    </message>
    <message>
        <source>Unable to zero
Residual pressure too high</source>
        <translation>No se puede poner a cero
Presión residual demasiado alta</translation>
    </message>
    <message>
        <source>Unable to span
Load cell busy</source>
        <translation>No se puede ajustar el span
Celda de carga ocupada</translation>
    </message>
    <message>
        <source>Unable to span
Load cell unstable</source>
        <translation>No se puede ajustar el span
Celda de carga inestable</translation>
    </message>
    <message>
        <source>Warning! Motor not running and load present on load cell.
Continue?</source>
        <translation>¡Advertencia! Motor detenido y carga en la celda.
¿Continuar?</translation>
    </message>
    <message>
        <source>Warning! Motor not running.
Continue?</source>
        <translation>¡Advertencia! Motor detenido.
¿Continuar?</translation>
    </message>
    <message>
        <source>Warning! Load present on load cell.
Continue?</source>
        <translation>¡Advertencia! Carga en la celda.
¿Continuar?</translation>
    </message>
    <message>
        <source>Initializing BiDirectional process</source>
        <translation>Iniciando proceso bidireccional</translation>
    </message>
    <message>
        <source>Current Emulation Zero is valid</source>
        <translation>El cero emulado actual es válido</translation>
    </message>
    <message>
        <source>Pump down vacuum side to between 2 Pa and 20 Pa</source>
        <translation>Bombee el lado de vacío entre 2 Pa y 20 Pa</translation>
    </message>
    <message>
        <source>Initiate Load Cell Span when vacuum stable</source>
        <translation>Inicie el span de la celda cuando el vacío sea estable</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Span to complete</source>
        <translation>Esperando a que termine el span de la celda</translation>
    </message>
    <message>
        <source>Initiate Load Cell Zero</source>
        <translation>Inicie el cero de la celda</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Zero to complete</source>
        <translation>Esperando a que termine el cero de la celda</translation>
    </message>
    <message>
        <source>Vent Pressure side to atmosphere</source>
        <translation>Ventee el lado de presión a la atmósfera</translation>
    </message>
    <message>
        <source>Press Emulation Zero button when pressure stable</source>
        <translation>Pulse el botón de cero emulado cuando la presión sea estable</translation>
    </message>
    <message>
        <source>BiDirectional process success</source>
        <translation>Proceso bidireccional correcto</translation>
    </message>
    <message>
        <source>BiDirectional process failed</source>
        <translation>Proceso bidireccional fallido</translation>
    </message>
    <message>
        <source>BiDirectional process aborted</source>
        <translation>Proceso bidireccional cancelado</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell offline</source>
        <translation>No se puede poner a cero
Celda de carga fuera de línea</translation>
    </message>
    <message>
        <source>Unable to zero
Check load cell</source>
        <translation>No se puede poner a cero
Revise la celda de carga</translation>
    </message>
    <message>
        <source>Unable to span
Load cell offline</source>
        <translation>No se puede ajustar el span
Celda de carga fuera de línea</translation>
    </message>
    <message>
        <source>Unable to span
Check load cell</source>
        <translation>No se puede ajustar el span
Revise la celda de carga</translation>
    </message>
    <message>
        <source>Unable to zero
Pressure must be below:
</source>
        <translation>No se puede poner a cero
La presión debe ser menor que:
</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluta</translation>
    </message>
    <message>
        <source>Zero against the barometer?</source>
        <translation>¿Poner a cero respecto al barómetro?</translation>
    </message>
    <message>
        <source>Clear emulated zero?</source>
        <translation>¿Borrar el cero emulado?</translation>
    </message>
    <message>
        <source>Check head is vented to atmosphere</source>
        <translation>Verifique que el cabezal esté venteado a la atmósfera</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Manométrica</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>Bidireccional</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Diferencial</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barómetro</translation>
    </message>
    <message>
        <source>Please set local gravity before using.  Set value now?</source>
        <translation>Configure la gravedad local antes de usar.  ¿Configurar ahora?</translation>
    </message>
    <message>
        <source>NO HEAD SELECTED</source>
        <translation>NINGÚN CABEZAL SELECCIONADO</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>NO VÁLIDO</translation>
    </message>
    <message>
        <source>New head installed, would you like to reinitialize loadcell?</source>
        <translation>Cabezal nuevo instalado. ¿Reiniciar la celda de carga?</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barómetro</translation>
    </message>
    <message>
        <source>Head 2 bar absolute</source>
        <translation>Cabezal 2 bar absoluto</translation>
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
        <translation>Sensor de vacío</translation>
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
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>AppLoadCellService</name>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Turn load cell off</source>
        <translation>Apagar celda de carga</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Load Cell</source>
        <translation>Celda de carga</translation>
    </message>
    <message>
        <source>  Status:</source>
        <translation>  Estado:</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Lubrication Valves</source>
        <translation>Válvulas de lubricación</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabezal</translation>
    </message>
    <message>
        <source>Atm</source>
        <translation>Atm</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>Límite del motor:</translation>
    </message>
    <message>
        <source>Peak (mA):</source>
        <translation>Pico (mA):</translation>
    </message>
    <message>
        <source>Current (mA):</source>
        <translation>Corriente (mA):</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>&lt;value&gt;</source>
        <translation>&lt;valor&gt;</translation>
    </message>
    <message>
        <source>Initializing load cell: Step %1 of %2</source>
        <translation>Inicializando celda de carga: paso %1 de %2</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Load cell online</source>
        <translation>Celda de carga en línea</translation>
    </message>
    <message>
        <source>Load cell performing zero</source>
        <translation>Celda de carga realizando cero</translation>
    </message>
    <message>
        <source>Load cell performing span</source>
        <translation>Celda de carga realizando span</translation>
    </message>
    <message>
        <source>Load cell performing tare</source>
        <translation>Celda de carga realizando tara</translation>
    </message>
    <message>
        <source>Load cell performing calibration test</source>
        <translation>Celda de carga realizando prueba de calibración</translation>
    </message>
    <message>
        <source>Load cell offline</source>
        <translation>Celda de carga fuera de línea</translation>
    </message>
    <message>
        <source>Turn load cell on</source>
        <translation>Encender celda de carga</translation>
    </message>
    <message>
        <source>Instructions:

1. Connect service panel to control board.
2. Press push button on control board.
3. Turn load cell off.
4. Perform external calibration or service.
5. When complete, disconnect service panel.
6. Turn load cell on.</source>
        <translation>Instrucciones:

1. Conecte el panel de servicio a la tarjeta de control.
2. Presione el botón de la tarjeta de control.
3. Apague la celda de carga.
4. Realice la calibración externa o el servicio.
5. Al terminar, desconecte el panel de servicio.
6. Encienda la celda de carga.</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Spinning up</source>
        <translation>Acelerando</translation>
    </message>
    <message>
        <source>Spinning down</source>
        <translation>Desacelerando</translation>
    </message>
    <message>
        <source>Error: spinning down, current too high</source>
        <translation>Error: desacelerando, corriente demasiado alta</translation>
    </message>
    <message>
        <source>Sync Error: spinning down, motor out of sync</source>
        <translation>Error de sincronía: desacelerando, motor fuera de sincronía</translation>
    </message>
    <message>
        <source>Error: not connected</source>
        <translation>Error: no conectado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>No presente</translation>
    </message>
    <message>
        <source>To atmosphere</source>
        <translation>Hacia atmósfera</translation>
    </message>
    <message>
        <source>To head</source>
        <translation>Hacia cabezal</translation>
    </message>
    <message>
        <source>%1 Valve Def</source>
        <translation>Válvula %1 pred</translation>
    </message>
    <message>
        <source>%1 Valve Alt</source>
        <translation>Válvula %1 alt</translation>
    </message>
</context>
<context>
    <name>AppMassCal</name>
    <message>
        <source>Mass Calibration</source>
        <translation>Calibración de masa</translation>
    </message>
    <message>
        <source>Restore Factory</source>
        <translation>Restaurar fábrica</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Inicializar</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Regresar</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*Calibración de fábrica*</translation>
    </message>
    <message>
        <source>Reference (kg)</source>
        <translation>Referencia (kg)</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Downscale</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>Intersección</translation>
    </message>
    <message>
        <source>Add a %1kg mass to the stack.  Press button when stable</source>
        <translation>Agregue una masa de %1 kg a la pila.  Presione el botón cuando esté estable</translation>
    </message>
    <message>
        <source>Remove a %1kg mass from the stack.  Press button when stable</source>
        <translation>Retire una masa de %1 kg de la pila.  Presione el botón cuando esté estable</translation>
    </message>
    <message>
        <source>Invalid point selected. Aborting calibration</source>
        <translation>Punto no válido seleccionado. Calibración cancelada</translation>
    </message>
    <message>
        <source>Data entry complete.</source>
        <translation>Captura de datos completa.</translation>
    </message>
    <message>
        <source>Press Save</source>
        <translation>Presione Guardar</translation>
    </message>
    <message>
        <source>Update reference values as necessary. Press Next when done</source>
        <translation>Actualice los valores de referencia si es necesario. Luego presione Siguiente</translation>
    </message>
    <message>
        <source>Factory calibration not enabled</source>
        <translation>Calibración de fábrica no habilitada</translation>
    </message>
    <message>
        <source>Calibration screen locked</source>
        <translation>Pantalla de calibración bloqueada</translation>
    </message>
    <message>
        <source>Linearity failed.</source>
        <translation>Falló la linealidad.</translation>
    </message>
    <message>
        <source>Linearity save failed.</source>
        <translation>No se pudo guardar la linealidad.</translation>
    </message>
    <message>
        <source>Linearity save successful.</source>
        <translation>Linealidad guardada correctamente.</translation>
    </message>
    <message>
        <source>Remove pedestal, then press Initialize</source>
        <translation>Retire el pedestal y luego presione Inicializar</translation>
    </message>
    <message>
        <source>Remove weights and pedestal, then press Initialize</source>
        <translation>Retire las masas y el pedestal y luego presione Inicializar</translation>
    </message>
    <message>
        <source>Reset all mass calibration?</source>
        <translation>¿Restablecer toda la calibración de masa?</translation>
    </message>
    <message>
        <source>Restore factory mass calibration?</source>
        <translation>¿Restaurar la calibración de masa de fábrica?</translation>
    </message>
    <message>
        <source>Reset all
mass calibration</source>
        <translation>Toda la calibración
de masa restablecida</translation>
    </message>
    <message>
        <source>Error resetting factory
mass calibration</source>
        <translation>Error al restablecer la calibración
de masa de fábrica</translation>
    </message>
    <message>
        <source>Restored factory
mass calibration</source>
        <translation>Calibración de masa
de fábrica restaurada</translation>
    </message>
    <message>
        <source>Error restoring factory
mass calibration</source>
        <translation>Error al restaurar la calibración
de masa de fábrica</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>Mass calibration complete</source>
        <translation>Calibración de masa completa</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Initializing load cell</source>
        <translation>Inicializando la celda de carga</translation>
    </message>
    <message>
        <source>Error: timed out during initialization</source>
        <translation>Error: se agotó el tiempo durante la inicialización</translation>
    </message>
    <message>
        <source>Powered off load cell</source>
        <translation>Celda de carga apagada</translation>
    </message>
    <message>
        <source>Powering on load cell</source>
        <translation>Encendiendo la celda de carga</translation>
    </message>
    <message>
        <source>Powered on load cell</source>
        <translation>Celda de carga encendida</translation>
    </message>
    <message>
        <source>Initialization complete.</source>
        <translation>Inicialización completa.</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Loading Internal Weight On Platform</source>
        <translation>Colocando el peso interno en la plataforma</translation>
    </message>
    <message>
        <source>Loadcell exercise complete.

Waiting to Span.</source>
        <translation>Ejercicio de la celda completo.

Esperando el span.</translation>
    </message>
    <message>
        <source>Span complete.

Waiting to Zero.</source>
        <translation>Span completo.

Esperando el cero.</translation>
    </message>
    <message>
        <source>Error: timed out during zero process</source>
        <translation>Error: se agotó el tiempo durante el cero</translation>
    </message>
    <message>
        <source>Zero process failed.  Please try again</source>
        <translation>Falló el cero.  Intente de nuevo</translation>
    </message>
    <message>
        <source>Zero complete.

</source>
        <translation>Cero completo.

</translation>
    </message>
    <message>
        <source>Update reference values as necessary.  Press next when done</source>
        <translation>Actualice los valores de referencia si es necesario.  Luego presione Siguiente</translation>
    </message>
    <message>
        <source>Perform upscale calibration only?</source>
        <translation>¿Realizar solo la calibración ascendente?</translation>
    </message>
    <message>
        <source>Remove head and install pedestal.  Then press Initialize.</source>
        <translation>Retire el cabezal e instale el pedestal.  Luego presione Inicializar.</translation>
    </message>
    <message>
        <source>Press button in Upscale column when stable</source>
        <translation>Presione el botón de la columna Ascendente cuando esté estable</translation>
    </message>
</context>
<context>
    <name>AppRemote</name>
    <message>
        <source>Command Set</source>
        <translation>Conjunto de comandos</translation>
    </message>
    <message>
        <source>Termination Char</source>
        <translation>Carácter de terminación</translation>
    </message>
    <message>
        <source>GPIB Address</source>
        <translation>Dirección GPIB</translation>
    </message>
    <message>
        <source>BAUD</source>
        <translation>BAUDIOS</translation>
    </message>
    <message>
        <source>Serial Format</source>
        <translation>Formato serie</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Eco</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Máscara de red</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Ajustes remotos</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINGUNA</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>IMPAR</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PAR</translation>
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
    <name>AppSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>User 1 base units</source>
        <translation>Unidad base de usuario 1</translation>
    </message>
    <message>
        <source>User 1 multiplier</source>
        <translation>Multiplicador de usuario 1</translation>
    </message>
    <message>
        <source>User 2 base units</source>
        <translation>Unidad base de usuario 2</translation>
    </message>
    <message>
        <source>User 2 multiplier</source>
        <translation>Multiplicador de usuario 2</translation>
    </message>
    <message>
        <source>Barometric Pressure Units</source>
        <translation>Unidades de presión barométrica</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Unidades de temperatura</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>AppTouchscreenCalibration</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please press the center of each target</source>
        <translation>Presione el centro de cada objetivo</translation>
    </message>
    <message>
        <source>Touchscreen calibration successful</source>
        <translation>Calibración de la pantalla táctil exitosa</translation>
    </message>
    <message>
        <source>Touchscreen calibration failed</source>
        <translation>La calibración de la pantalla táctil falló</translation>
    </message>
</context>
<context>
    <name>AppTroubleshoot</name>
    <message>
        <source>Error History</source>
        <translation>Historial de errores</translation>
    </message>
    <message>
        <source>Remote History</source>
        <translation>Historial remoto</translation>
    </message>
    <message>
        <source>Troubleshoot</source>
        <translation>Diagnóstico</translation>
    </message>
</context>
<context>
    <name>AppUpgrade</name>
    <message>
        <source>Instrument</source>
        <translation>Instrumento</translation>
    </message>
    <message>
        <source>GPIB</source>
        <translation>GPIB</translation>
    </message>
    <message>
        <source>Sensor Board</source>
        <translation>Tarjeta de sensores</translation>
    </message>
    <message>
        <source>USB Drive &gt; Head Data</source>
        <translation>Unidad USB &gt; Datos de cabezal</translation>
    </message>
    <message>
        <source>Head Data &gt; USB Drive</source>
        <translation>Datos de cabezal &gt; Unidad USB</translation>
    </message>
    <message>
        <source>Eject USB Drive</source>
        <translation>Expulsar unidad USB</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Writing to NTFS drives is not supported</source>
        <translation>No se admite escribir en unidades NTFS</translation>
    </message>
    <message>
        <source>Cannot write to USB drive</source>
        <translation>No se puede escribir en la unidad USB</translation>
    </message>
    <message>
        <source>Copy all files from USB?</source>
        <translation>¿Copiar todos los archivos desde USB?</translation>
    </message>
    <message>
        <source>Copy all files to USB?</source>
        <translation>¿Copiar todos los archivos a USB?</translation>
    </message>
    <message>
        <source>Copying head files from instrument to USB.</source>
        <translation>Copiando archivos de cabezal del instrumento a USB.</translation>
    </message>
    <message>
        <source>No USB drive found</source>
        <translation>No se encontró ninguna unidad USB</translation>
    </message>
    <message>
        <source>Copied %1 file(s), %2 failed</source>
        <translation>Se copiaron %1 archivo(s), %2 fallaron</translation>
    </message>
    <message>
        <source>Successfully copied %1 file(s)</source>
        <translation>Se copiaron correctamente %1 archivo(s)</translation>
    </message>
    <message>
        <source>No files to copy</source>
        <translation>No hay archivos que copiar</translation>
    </message>
    <message>
        <source>Copying head files from USB to instrument.</source>
        <translation>Copiando archivos de cabezal de USB al instrumento.</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>Desbloquee la calibración para copiar archivos de cabezal desde USB</translation>
    </message>
    <message>
        <source>Unable to copy head files from USB.  Maximum allowed is %1</source>
        <translation>No se pueden copiar archivos de cabezal desde USB.  El máximo permitido es %1</translation>
    </message>
    <message>
        <source>No free head slot: copied %1 file(s)</source>
        <translation>No hay lugar libre para cabezales: se copiaron %1 archivo(s)</translation>
    </message>
    <message>
        <source>No valid head data files found</source>
        <translation>No se encontraron archivos de datos de cabezal válidos</translation>
    </message>
    <message>
        <source>Ejecting USB drive</source>
        <translation>Expulsando unidad USB</translation>
    </message>
    <message>
        <source>Unable to eject USB drive</source>
        <translation>No se puede expulsar la unidad USB</translation>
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
    <name>InputAsFoundLive</name>
    <message>
        <source>Select As Found/Live</source>
        <translation>Seleccionar encontrado/en vivo</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Como se encontró</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En vivo</translation>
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
    <name>InputConfiguration</name>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Configuration 1</source>
        <translation>Configuración 1</translation>
    </message>
    <message>
        <source>Configuration 2</source>
        <translation>Configuración 2</translation>
    </message>
    <message>
        <source>Configuration 3</source>
        <translation>Configuración 3</translation>
    </message>
    <message>
        <source>Configuration 4</source>
        <translation>Configuración 4</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>InputDevice</name>
    <message>
        <source>Head</source>
        <translation>Cabezal</translation>
    </message>
    <message>
        <source>Head Temp Probe</source>
        <translation>Sonda de temperatura del cabezal</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Presión ambiente</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Humedad relativa</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barómetro</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Sensor de vacío</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Seleccionar dispositivo</translation>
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
    <name>InputDirection</name>
    <message>
        <source>Select Cal Direction</source>
        <translation>Seleccionar dirección de cal.</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Upscale/Downscale</source>
        <translation>Ascendente/Descendente</translation>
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
    <name>InputFiles</name>
    <message>
        <source>Select File</source>
        <translation>Seleccione archivo</translation>
    </message>
    <message>
        <source>Copying head data file to USB.</source>
        <translation>Copiando archivo de datos de cabezal a USB.</translation>
    </message>
    <message>
        <source>Successfully copied one file to USB</source>
        <translation>Se copió correctamente un archivo a USB</translation>
    </message>
    <message>
        <source>Error: unable to copy file to USB</source>
        <translation>Error: no se puede copiar el archivo a USB</translation>
    </message>
    <message>
        <source>Copying head data file from USB.</source>
        <translation>Copiando archivo de datos de cabezal desde USB.</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>Desbloquee la calibración para copiar archivos de cabezal desde USB</translation>
    </message>
    <message>
        <source>Error: head file version not recognized. File not copied</source>
        <translation>Error: versión del archivo de cabezal no reconocida. Archivo no copiado</translation>
    </message>
    <message>
        <source>Error: invalid file selected. File not copied from USB</source>
        <translation>Error: archivo seleccionado no válido. Archivo no copiado desde USB</translation>
    </message>
    <message>
        <source>Successfully copied one file from USB</source>
        <translation>Se copió correctamente un archivo desde USB</translation>
    </message>
    <message>
        <source>Error: unable to copy file from USB</source>
        <translation>Error: no se puede copiar el archivo desde USB</translation>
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
    <name>InputKnUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Seleccionar unidades</translation>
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
    <name>InputMenu</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Warning! Changes will be lost.

Continue?</source>
        <translation>¡Advertencia! Los cambios se perderán.

¿Continuar?</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>¡Advertencia! Los cambios de linealidad se perderán.

¿Continuar?</translation>
    </message>
    <message>
        <source>Restart load cell?</source>
        <translation>¿Reiniciar la celda de carga?</translation>
    </message>
    <message>
        <source>Perform touchscreen calibration?</source>
        <translation>¿Calibrar la pantalla táctil?</translation>
    </message>
</context>
<context>
    <name>InputModel</name>
    <message>
        <source>Select Model</source>
        <translation>Seleccionar modelo</translation>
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
        <translation>Seleccionar dirección del motor</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sentido horario</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>Sentido antihorario</translation>
    </message>
</context>
<context>
    <name>InputMotorType</name>
    <message>
        <source>Select Motor Type</source>
        <translation>Seleccionar tipo de motor</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>Con escobillas</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>Sin escobillas</translation>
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
    <name>InputOption</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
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
    <name>InputPressureType</name>
    <message>
        <source>Select Pressure Type</source>
        <translation>Seleccionar tipo de presión</translation>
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
        <source>Bi Directional</source>
        <translation>Bidireccional</translation>
    </message>
</context>
<context>
    <name>InputRateUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Seleccionar unidades</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 horas</translation>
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
    <name>InputTempUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Seleccionar unidades</translation>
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
    <message>
        <source>Zero not performed.</source>
        <translation>Cero no realizado.</translation>
    </message>
    <message>
        <source>Zero upper limit exceeded.</source>
        <translation>Límite superior del cero excedido.</translation>
    </message>
    <message>
        <source>Zero lower limit exceeded.</source>
        <translation>Límite inferior del cero excedido.</translation>
    </message>
    <message>
        <source>Zero process timeout.</source>
        <translation>Tiempo agotado en el proceso de cero.</translation>
    </message>
    <message>
        <source>Zero failed. Loadcell error.</source>
        <translation>Falla del cero. Error de la celda de carga.</translation>
    </message>
    <message>
        <source>Span process not started.</source>
        <translation>Proceso de span no iniciado.</translation>
    </message>
    <message>
        <source>Span process error.</source>
        <translation>Error en el proceso de span.</translation>
    </message>
    <message>
        <source>Span process aborted.</source>
        <translation>Proceso de span abortado.</translation>
    </message>
    <message>
        <source>Span process timeout.</source>
        <translation>Tiempo agotado en el proceso de span.</translation>
    </message>
    <message>
        <source>Span failed. Loadcell error.</source>
        <translation>Falla del span. Error de la celda de carga.</translation>
    </message>
    <message>
        <source>Tare not performed.</source>
        <translation>Tara no realizada.</translation>
    </message>
    <message>
        <source>Tare upper limit exceeded.</source>
        <translation>Límite superior de la tara excedido.</translation>
    </message>
    <message>
        <source>Tare lower limit exceeded.</source>
        <translation>Límite inferior de la tara excedido.</translation>
    </message>
    <message>
        <source>Tare process timeout.</source>
        <translation>Tiempo agotado en el proceso de tara.</translation>
    </message>
    <message>
        <source>Tare failed. Loadcell error.</source>
        <translation>Falla de la tara. Error de la celda de carga.</translation>
    </message>
    <message>
        <source>Cal Test not performed.</source>
        <translation>Prueba de calibración no realizada.</translation>
    </message>
    <message>
        <source>Cal Test not possible.</source>
        <translation>Prueba de calibración no posible.</translation>
    </message>
    <message>
        <source>Cal Test aborted.</source>
        <translation>Prueba de calibración abortada.</translation>
    </message>
    <message>
        <source>Cal Test process timeout.</source>
        <translation>Tiempo agotado en la prueba de calibración.</translation>
    </message>
    <message>
        <source>Cal Test failed. Loadcell error.</source>
        <translation>Falla de la prueba de calibración. Error de la celda de carga.</translation>
    </message>
    <message>
        <source>Exercise process not started.</source>
        <translation>Proceso de ejercicio no iniciado.</translation>
    </message>
    <message>
        <source>Exercise process timeout.</source>
        <translation>Tiempo agotado en el proceso de ejercicio.</translation>
    </message>
    <message>
        <source>Exercise process error.</source>
        <translation>Error en el proceso de ejercicio.</translation>
    </message>
    <message>
        <source>Exercise failed. Loadcell error.</source>
        <translation>Falla del ejercicio. Error de la celda de carga.</translation>
    </message>
    <message>
        <source>Zero process started.</source>
        <translation>Proceso de cero iniciado.</translation>
    </message>
    <message>
        <source>Zero process successful.</source>
        <translation>Proceso de cero exitoso.</translation>
    </message>
    <message>
        <source>Zero process failed.</source>
        <translation>Falla del proceso de cero.</translation>
    </message>
    <message>
        <source>Span process started.</source>
        <translation>Proceso de span iniciado.</translation>
    </message>
    <message>
        <source>Please stack weight :</source>
        <translation>Coloque la pesa :</translation>
    </message>
    <message>
        <source>Span process successful.</source>
        <translation>Proceso de span exitoso.</translation>
    </message>
    <message>
        <source>Span process failed.</source>
        <translation>Falla del proceso de span.</translation>
    </message>
    <message>
        <source>Exercise Load Cell process started.</source>
        <translation>Proceso de ejercicio de la celda de carga iniciado.</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Tare process started.</source>
        <translation>Proceso de tara iniciado.</translation>
    </message>
    <message>
        <source>Tare process successful.</source>
        <translation>Proceso de tara exitoso.</translation>
    </message>
    <message>
        <source>Tare process failed.</source>
        <translation>Falla del proceso de tara.</translation>
    </message>
    <message>
        <source>Cal Test process started.</source>
        <translation>Prueba de calibración iniciada.</translation>
    </message>
    <message>
        <source>Cal Test process successful.</source>
        <translation>Prueba de calibración exitosa.</translation>
    </message>
    <message>
        <source>Cal Test process failed.</source>
        <translation>Falla de la prueba de calibración.</translation>
    </message>
</context>
</TS>
