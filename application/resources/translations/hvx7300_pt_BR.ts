<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppHead</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Head Settings</source>
        <translation>Configurações da cabeça</translation>
    </message>
    <message>
        <source>Selected Head</source>
        <translation>Cabeça selecionada</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Piston/Cylinder Serial Number</source>
        <translation>Número de série pistão/cilindro</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Faixa</translation>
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
        <translation>Tipo de pressão</translation>
    </message>
    <message>
        <source>Piston Temperature Coefficient</source>
        <translation>Coeficiente de temperatura do pistão</translation>
    </message>
    <message>
        <source>P/C Mass Density</source>
        <translation>Densidade de massa P/C</translation>
    </message>
    <message>
        <source>Distortion Coefficient (λ)</source>
        <translation>Coeficiente de distorção (λ)</translation>
    </message>
    <message>
        <source>Motor Type</source>
        <translation>Tipo de motor</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>Limite do motor</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Velocidade do motor</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>Gravidade local</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Restore
Backup</source>
        <translation>Restaurar
backup</translation>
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
        <translation>Com escovas</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>Sem escovas</translation>
    </message>
    <message>
        <source>A head with that serial number already exists</source>
        <translation>Já existe uma cabeça com esse número de série</translation>
    </message>
    <message>
        <source>Changing the range will reset the linearity for this head.  Proceed?</source>
        <translation>Alterar a faixa redefine a linearidade desta cabeça.  Continuar?</translation>
    </message>
    <message>
        <source>Save to smart head?</source>
        <translation>Salvar na cabeça inteligente?</translation>
    </message>
    <message>
        <source>Create new head data file?</source>
        <translation>Criar novo arquivo de dados da cabeça?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>Salvar os dados da cabeça?</translation>
    </message>
    <message>
        <source>Smart head saved successfully</source>
        <translation>Cabeça inteligente salva com sucesso</translation>
    </message>
    <message>
        <source>Error saving to smart head</source>
        <translation>Erro ao salvar na cabeça inteligente</translation>
    </message>
    <message>
        <source>Head file created</source>
        <translation>Arquivo da cabeça criado</translation>
    </message>
    <message>
        <source>Error creating file</source>
        <translation>Erro ao criar o arquivo</translation>
    </message>
    <message>
        <source>Head data saved successfully</source>
        <translation>Dados da cabeça salvos com sucesso</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Erro ao salvar os dados da cabeça</translation>
    </message>
    <message>
        <source>A file with that name already exists.  Overwrite?</source>
        <translation>Já existe um arquivo com esse nome.  Sobrescrever?</translation>
    </message>
    <message>
        <source>Restore Backup Smart Head?

This will restore all factory data (calibration, Kn values, motor speed, motor limit, accuracy etc.)</source>
        <translation>Restaurar o backup da cabeça inteligente?

Isso restaura todos os dados de fábrica (calibração, valores de Kn, velocidade do motor, limite do motor, exatidão etc.)</translation>
    </message>
</context>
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
    <message>
        <source>Verifying Smart Head</source>
        <translation>Verificando a cabeça inteligente</translation>
    </message>
    <message>
        <source>Smart head initialization</source>
        <translation>Inicializando a cabeça inteligente</translation>
    </message>
    <message>
        <source>Smart head initialization
Stopping motor</source>
        <translation>Inicializando a cabeça inteligente
Parando o motor</translation>
    </message>
    <message>
        <source>Reading from Smart Head</source>
        <translation>Lendo a cabeça inteligente</translation>
    </message>
    <message>
        <source>Reading Smart Head Backup</source>
        <translation>Lendo o backup da cabeça inteligente</translation>
    </message>
    <message>
        <source>Timeout while reading from Smart Head</source>
        <translation>Tempo esgotado ao ler a cabeça inteligente</translation>
    </message>
    <message>
        <source>Finished verifying Smart Head</source>
        <translation>Verificação da cabeça inteligente concluída</translation>
    </message>
    <message>
        <source>Finished reading from Smart Head</source>
        <translation>Leitura da cabeça inteligente concluída</translation>
    </message>
    <message>
        <source>Verifying from Smart Head Failed</source>
        <translation>Falha na verificação da cabeça inteligente</translation>
    </message>
    <message>
        <source>Reading from Smart Head Failed</source>
        <translation>Falha na leitura da cabeça inteligente</translation>
    </message>
    <message>
        <source>Restoring last good data to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>Restaurando os últimos dados válidos na cabeça inteligente.

Não desconecte a cabeça inteligente nem a alimentação.</translation>
    </message>
    <message>
        <source>Writing to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>Gravando na cabeça inteligente.

Não desconecte a cabeça inteligente nem a alimentação.</translation>
    </message>
    <message>
        <source>Error while writing to Smart Head. Plug smart head back in and press OK.</source>
        <translation>Erro ao gravar na cabeça inteligente. Reconecte a cabeça inteligente e pressione OK.</translation>
    </message>
    <message>
        <source>Writing to Smart Head complete</source>
        <translation>Gravação na cabeça inteligente concluída</translation>
    </message>
</context>
</TS>
