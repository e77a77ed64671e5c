<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>InputBoolean</name>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
</context>
<context>
    <name>InputBrightness</name>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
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
        <translation>Selecionar filtro</translation>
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
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>InputInformation</name>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
</context>
<context>
    <name>InputKeyboard</name>
    <message>
        <source>Enter Value</source>
        <translation>Insira o valor</translation>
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
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>InputNag</name>
    <message>
        <source>Do not show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>ESQUERDA</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DIREITA</translation>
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
        <translation>Selecionar resolução</translation>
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
        <translation>Enviando consulta inicial à célula de carga</translation>
    </message>
    <message>
        <source>Waiting for load cell response</source>
        <translation>Aguardando resposta da célula de carga</translation>
    </message>
    <message>
        <source>Sending id query</source>
        <translation>Enviando consulta de identificação</translation>
    </message>
    <message>
        <source>Waiting for id response</source>
        <translation>Aguardando resposta de identificação</translation>
    </message>
    <message>
        <source>Load cell not found</source>
        <translation>Célula de carga não encontrada</translation>
    </message>
    <message>
        <source>Setting mode</source>
        <translation>Configurando modo</translation>
    </message>
    <message>
        <source>Reading mode</source>
        <translation>Lendo modo</translation>
    </message>
    <message>
        <source>Setting zero</source>
        <translation>Ajustando zero</translation>
    </message>
    <message>
        <source>Waiting zero response</source>
        <translation>Aguardando resposta do zero</translation>
    </message>
    <message>
        <source>Writing parameters</source>
        <translation>Gravando parâmetros</translation>
    </message>
    <message>
        <source>Setting units</source>
        <translation>Configurando unidades</translation>
    </message>
    <message>
        <source>Reading units response</source>
        <translation>Lendo resposta das unidades</translation>
    </message>
    <message>
        <source>Configuring internal calibration</source>
        <translation>Configurando calibração interna</translation>
    </message>
    <message>
        <source>Waiting internal calibration response</source>
        <translation>Aguardando resposta da calibração interna</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Defaults loaded successfully</source>
        <translation>Valores padrão carregados com sucesso</translation>
    </message>
    <message>
        <source>Configuration 1 saved successfully</source>
        <translation>Configuração 1 salva com sucesso</translation>
    </message>
    <message>
        <source>Configuration 2 saved successfully</source>
        <translation>Configuração 2 salva com sucesso</translation>
    </message>
    <message>
        <source>Configuration 3 saved successfully</source>
        <translation>Configuração 3 salva com sucesso</translation>
    </message>
    <message>
        <source>Configuration 4 saved successfully</source>
        <translation>Configuração 4 salva com sucesso</translation>
    </message>
    <message>
        <source>Configuration 1 loaded successfully</source>
        <translation>Configuração 1 carregada com sucesso</translation>
    </message>
    <message>
        <source>Configuration 2 loaded successfully</source>
        <translation>Configuração 2 carregada com sucesso</translation>
    </message>
    <message>
        <source>Configuration 3 loaded successfully</source>
        <translation>Configuração 3 carregada com sucesso</translation>
    </message>
    <message>
        <source>Configuration 4 loaded successfully</source>
        <translation>Configuração 4 carregada com sucesso</translation>
    </message>
    <message>
        <source>Nonvolatile backup success</source>
        <translation>Backup da memória não volátil concluído com sucesso</translation>
    </message>
    <message>
        <source>Nonvolatile restore success</source>
        <translation>Restauração da memória não volátil concluída com sucesso</translation>
    </message>
    <message>
        <source>Sanitize success. Please reboot the instrument</source>
        <translation>Limpeza concluída com sucesso. Reinicie o instrumento</translation>
    </message>
</context>
</TS>
