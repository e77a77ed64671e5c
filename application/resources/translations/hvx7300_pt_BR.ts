<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppData</name>
    <message>
        <source>Pressure</source>
        <translation>Pressão</translation>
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
        <translation>EMM umidade</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>Temp. cabeçote</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>Pressão residual</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Densidade do gás</translation>
    </message>
    <message>
        <source>Distortion Corr.</source>
        <translation>Corr. distorção</translation>
    </message>
    <message>
        <source>Gravity Corr.</source>
        <translation>Corr. gravidade</translation>
    </message>
    <message>
        <source>Temp Corr.</source>
        <translation>Corr. temperatura</translation>
    </message>
    <message>
        <source>Density Corr.</source>
        <translation>Corr. densidade</translation>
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
        <translation>Dados</translation>
    </message>
</context>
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
    <name>AppHeadData</name>
    <message>
        <source>Head:</source>
        <translation>Cabeçote:</translation>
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
        <translation>Faixa:</translation>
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
        <translation>Limite do motor:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Exatidão:</translation>
    </message>
    <message>
        <source>Pressure Type:</source>
        <translation>Tipo de pressão:</translation>
    </message>
    <message>
        <source>Head Information</source>
        <translation>Informações do cabeçote</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabeçote</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>Limite do motor</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Exatidão</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Erro ao salvar os dados do cabeçote</translation>
    </message>
    <message>
        <source>Please Note:

Head and base must be calibrated as a matched pair for the &quot;Premium&quot; uncertainty to be valid. Uncertainty set to &quot;Standard&quot; level.</source>
        <translation>Observação:

Cabeçote e base devem ser calibrados como par para que a incerteza &quot;Premium&quot; seja válida. Incerteza definida no nível &quot;Standard&quot;.</translation>
    </message>
</context>
<context>
    <name>AppInstallerProgress</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>AppService</name>
    <message>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Locked, Press to Enter Password</source>
        <translation>Bloqueado, pressione para inserir a senha</translation>
    </message>
    <message>
        <source>Unlocked, Press to Lock</source>
        <translation>Desbloqueado, pressione para bloquear</translation>
    </message>
    <message>
        <source>Change Calibration Password</source>
        <translation>Alterar senha de calibração</translation>
    </message>
    <message>
        <source>Change Service Password</source>
        <translation>Alterar senha de serviço</translation>
    </message>
    <message>
        <source>Locked, Press to Unlock</source>
        <translation>Bloqueado, pressione para desbloquear</translation>
    </message>
</context>
<context>
    <name>AppreferenceLevel</name>
    <message>
        <source>Reference Level</source>
        <translation>Nível de referência</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Gas Temperature</source>
        <translation>Temperatura do gás</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>Gravidade local</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Densidade do gás</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Nitrogênio</translation>
    </message>
    <message>
        <source>Dry Air</source>
        <translation>Ar seco</translation>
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
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Secondary Units</source>
        <translation>Unidades secundárias</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Temperatura do cabeçote</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Umidade ambiente</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Pressão ambiente</translation>
    </message>
    <message>
        <source>Residual Pressure</source>
        <translation>Pressão residual</translation>
    </message>
    <message>
        <source>Uncertainty</source>
        <translation>Incerteza</translation>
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
        <translation>Linearidade do cabeçote</translation>
    </message>
    <message>
        <source>Time since zero</source>
        <translation>Tempo desde o zero</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>Auxiliary Display</source>
        <translation>Exibição auxiliar</translation>
    </message>
</context>
<context>
    <name>InputBaud</name>
    <message>
        <source>BAUD Rate</source>
        <translation>Taxa de baud</translation>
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
    <name>InputCommandSet</name>
    <message>
        <source>Select Command Set</source>
        <translation>Selecionar conjunto de comandos</translation>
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
        <translation>Selecionar DHCP</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>InputEcho</name>
    <message>
        <source>Select Echo</source>
        <translation>Selecionar eco</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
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
    <name>InputHead</name>
    <message>
        <source>Select Head</source>
        <translation>Selecionar cabeçote</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Warning! Invalid head selected. Unable to load.</source>
        <translation>Aviso! Cabeçote inválido selecionado. Não é possível carregar.</translation>
    </message>
    <message>
        <source>Gauge head selection not allowed when base is under vacuum.</source>
        <translation>Seleção de cabeçote manométrico não permitida com a base sob vácuo.</translation>
    </message>
    <message>
        <source>Warning! Absolute head not compatible with gauge base.

Continue?</source>
        <translation>Aviso! Cabeçote absoluto não compatível com base manométrica.

Continuar?</translation>
    </message>
    <message>
        <source>Delete this head data file?</source>
        <translation>Excluir este arquivo de dados do cabeçote?</translation>
    </message>
    <message>
        <source>Error deleting file</source>
        <translation>Erro ao excluir o arquivo</translation>
    </message>
    <message>
        <source>Head file deleted</source>
        <translation>Arquivo do cabeçote excluído</translation>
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
    <name>InputMassUnits</name>
    <message>
        <source>Kilograms</source>
        <translation>Quilogramas</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramas</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Libras</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Onças</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Contagens</translation>
    </message>
    <message>
        <source>Select Mass Units</source>
        <translation>Selecionar unidade de massa</translation>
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
    <name>InputSerialFormat</name>
    <message>
        <source>Select Serial Format</source>
        <translation>Selecionar formato serial</translation>
    </message>
    <message>
        <source>8 Data Bits</source>
        <translation>8 bits de dados</translation>
    </message>
    <message>
        <source>7 Data Bits</source>
        <translation>7 bits de dados</translation>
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
        <translation>Sem paridade</translation>
    </message>
    <message>
        <source>Even Parity</source>
        <translation>Paridade par</translation>
    </message>
    <message>
        <source>Odd Parity</source>
        <translation>Paridade ímpar</translation>
    </message>
</context>
<context>
    <name>InputTerminationChar</name>
    <message>
        <source>Select Termination</source>
        <translation>Selecionar terminação</translation>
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
        <translation>m água do mar</translation>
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
        <translation>gramas/cm²</translation>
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
        <translation>Usuário 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Usuário 2</translation>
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
        <translation>in água do mar</translation>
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
        <translation>ft água do mar</translation>
    </message>
    <message>
        <source>% Full Scale</source>
        <translation>% fundo de escala</translation>
    </message>
    <message>
        <source>Select Units</source>
        <translation>Selecionar unidades</translation>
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
        <source>File: </source>
        <translation>Arquivo: </translation>
    </message>
    <message>
        <source>has an invalid checksum</source>
        <translation>tem uma soma de verificação inválida</translation>
    </message>
    <message>
        <source>has invalid contents</source>
        <translation>tem conteúdo inválido</translation>
    </message>
    <message>
        <source>has an unrecognized version</source>
        <translation>tem uma versão não reconhecida</translation>
    </message>
    <message>
        <source>doesn&apos;t have a problem</source>
        <translation>não tem problema</translation>
    </message>
    <message>
        <source>Would you like to delete it?</source>
        <translation>Deseja excluí-lo?</translation>
    </message>
    <message>
        <source> head files are out of sync.
</source>
        <translation> os arquivos do cabeçote não estão sincronizados.
</translation>
    </message>
    <message>
        <source>Left is a smarthead.
</source>
        <translation>A esquerda é um cabeçote inteligente.
</translation>
    </message>
    <message>
        <source>Right is a smarthead.
</source>
        <translation>A direita é um cabeçote inteligente.
</translation>
    </message>
    <message>
        <source>Right is a USB file.
</source>
        <translation>A direita é um arquivo USB.
</translation>
    </message>
    <message>
        <source>
Which copy to keep?

</source>
        <translation>
Qual cópia manter?

</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source> more ...
</source>
        <translation> mais ...
</translation>
    </message>
    <message>
        <source>Sync successful
</source>
        <translation>Sincronização concluída
</translation>
    </message>
    <message>
        <source>Sync failed
</source>
        <translation>Falha na sincronização
</translation>
    </message>
    <message>
        <source>Please select a head before starting the motor.</source>
        <translation>Selecione um cabeçote antes de ligar o motor.</translation>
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
