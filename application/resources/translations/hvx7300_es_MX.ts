<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_MX">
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
</context>
</TS>
