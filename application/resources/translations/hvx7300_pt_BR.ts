<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppCalData</name>
    <message>
        <source>Cal Data</source>
        <translation>Dados de cal.</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Selecionar dispositivo</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Tipo de pressão</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Piston Cylinder Serial Number</source>
        <translation>Nº de série pistão-cilindro</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Date of Cal</source>
        <translation>Data de cal.</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Temperatura do cabeçote</translation>
    </message>
    <message>
        <source>No Probe Found</source>
        <translation>Nenhuma sonda encontrada</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Pressão ambiente</translation>
    </message>
    <message>
        <source>No Sensor Found</source>
        <translation>Nenhum sensor encontrado</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Umidade relativa</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barômetro</translation>
    </message>
    <message>
        <source>No Barometer Found</source>
        <translation>Nenhum barômetro encontrado</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Sensor de vácuo</translation>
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
        <translation>Sem data</translation>
    </message>
    <message>
        <source>No Head Selected</source>
        <translation>Nenhum cabeçote selecionado</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>Restaurar a calibração de fábrica?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>Salvar os dados do cabeçote?</translation>
    </message>
    <message>
        <source>Head data saved successfully</source>
        <translation>Dados do cabeçote salvos com sucesso</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Erro ao salvar os dados do cabeçote</translation>
    </message>
    <message>
        <source>Error restoring factory calibration</source>
        <translation>Erro ao restaurar a calibração de fábrica</translation>
    </message>
</context>
<context>
    <name>AppCalibrate</name>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*Calibração de fábrica*</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabeçote</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Temperatura do cabeçote</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Pressão ambiente</translation>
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
        <source>Barometer</source>
        <translation>Barômetro</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Sensor de vácuo</translation>
    </message>
    <message>
        <source>One Point Cal</source>
        <translation>Calibração de um ponto</translation>
    </message>
    <message>
        <source>Two Point Cal</source>
        <translation>Calibração de dois pontos</translation>
    </message>
    <message>
        <source>Linearization</source>
        <translation>Linearização</translation>
    </message>
    <message>
        <source>As Found / Live</source>
        <translation>Como encontrado / Ao vivo</translation>
    </message>
    <message>
        <source>Number of Points</source>
        <translation>Número de pontos</translation>
    </message>
    <message>
        <source>Reference Direction</source>
        <translation>Direção da referência</translation>
    </message>
    <message>
        <source>Reading Direction</source>
        <translation>Direção da leitura</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Tipo de pressão</translation>
    </message>
    <message>
        <source>Clear Existing Linearity</source>
        <translation>Apagar linearidade existente</translation>
    </message>
    <message>
        <source>Restore Factory Linearity</source>
        <translation>Restaurar linearidade de fábrica</translation>
    </message>
    <message>
        <source> ↑Reference</source>
        <translation> ↑Referência</translation>
    </message>
    <message>
        <source> ↑Reading</source>
        <translation> ↑Leitura</translation>
    </message>
    <message>
        <source> ↓Reference</source>
        <translation> ↓Referência</translation>
    </message>
    <message>
        <source> ↓Reading</source>
        <translation> ↓Leitura</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segmento</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Inclinação</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>Intercepto</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>Restaurar calibração de fábrica</translation>
    </message>
    <message>
        <source>Low Point</source>
        <translation>Ponto baixo</translation>
    </message>
    <message>
        <source>High Point</source>
        <translation>Ponto alto</translation>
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
        <translation>Bidirecional</translation>
    </message>
    <message>
        <source>Linearization not allowed in emulation mode</source>
        <translation>Linearização não permitida no modo de emulação</translation>
    </message>
    <message>
        <source>Reference should be vented for gauge linearization</source>
        <translation>A referência deve estar ventilada para a linearização manométrica</translation>
    </message>
    <message>
        <source>Reference should be pumped down for absolute linearization</source>
        <translation>A referência deve estar evacuada para a linearização absoluta</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>Atenção! As alterações de linearidade serão perdidas.

Continuar?</translation>
    </message>
    <message>
        <source>Please set local gravity before calibrating.  Set value now?</source>
        <translation>Defina a gravidade local antes de calibrar.  Definir o valor agora?</translation>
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
        <translation>Como encontrado</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Selecionar dispositivo</translation>
    </message>
    <message>
        <source>One point cal successful</source>
        <translation>Calibração de um ponto concluída</translation>
    </message>
    <message>
        <source>One point cal failed</source>
        <translation>Falha na calibração de um ponto</translation>
    </message>
    <message>
        <source>Cal Error: Data entry incomplete</source>
        <translation>Erro de calibração: entrada de dados incompleta</translation>
    </message>
    <message>
        <source>Two point calibration successful</source>
        <translation>Calibração de dois pontos concluída</translation>
    </message>
    <message>
        <source>Two point calibration could not be saved</source>
        <translation>Não foi possível salvar a calibração de dois pontos</translation>
    </message>
    <message>
        <source>Restore factory zero?</source>
        <translation>Restaurar o zero de fábrica?</translation>
    </message>
    <message>
        <source>Restore factory zero and span?</source>
        <translation>Restaurar o zero e o span de fábrica?</translation>
    </message>
    <message>
        <source>Error restoring
factory calibration</source>
        <translation>Erro ao restaurar
a calibração de fábrica</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Umidade relativa</translation>
    </message>
    <message>
        <source>: One Point</source>
        <translation>: Um ponto</translation>
    </message>
    <message>
        <source>: Two Point</source>
        <translation>: Dois pontos</translation>
    </message>
    <message>
        <source>No failure occurred</source>
        <translation>Nenhuma falha ocorreu</translation>
    </message>
    <message>
        <source>Difference in actual pressures too small</source>
        <translation>Diferença entre as pressões reais muito pequena</translation>
    </message>
    <message>
        <source>Span adjustment out of range</source>
        <translation>Ajuste de span fora da faixa</translation>
    </message>
    <message>
        <source>Zero adjustment out of range</source>
        <translation>Ajuste de zero fora da faixa</translation>
    </message>
    <message>
        <source>Zero adjustment could not be set</source>
        <translation>Não foi possível definir o ajuste de zero</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Falha desconhecida</translation>
    </message>
    <message>
        <source>Cal Error: Unable to adjust. Check input data</source>
        <translation>Erro de cal.: não foi possível ajustar. Verifique os dados de entrada</translation>
    </message>
    <message>
        <source>Cal Error: Segment discontinuity</source>
        <translation>Erro de cal.: descontinuidade de segmento</translation>
    </message>
    <message>
        <source>Head linearity coefficients out of tolerance, please re-linearize.</source>
        <translation>Coeficientes de linearidade do cabeçote fora da tolerância, linearize novamente.</translation>
    </message>
    <message>
        <source>Cal Error: Invalid head selected</source>
        <translation>Erro de cal.: cabeçote selecionado inválido</translation>
    </message>
    <message>
        <source>Command not supported for device</source>
        <translation>Comando não suportado para o dispositivo</translation>
    </message>
    <message>
        <source>Clear existing
linearity correction?</source>
        <translation>Apagar a correção
de linearidade existente?</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>Restaurar a calibração de fábrica?</translation>
    </message>
    <message>
        <source>Default values
loaded successfully</source>
        <translation>Valores padrão
carregados com sucesso</translation>
    </message>
    <message>
        <source>Error clearing
existing linearity</source>
        <translation>Erro ao apagar
a linearidade existente</translation>
    </message>
    <message>
        <source>Restored factory linearity</source>
        <translation>Linearidade de fábrica restaurada</translation>
    </message>
    <message>
        <source>Error restoring
factory linearity</source>
        <translation>Erro ao restaurar
a linearidade de fábrica</translation>
    </message>
    <message>
        <source>Would you like to clear this point?</source>
        <translation>Deseja apagar este ponto?</translation>
    </message>
    <message>
        <source>↑Reference</source>
        <translation>↑Referência</translation>
    </message>
    <message>
        <source>↑Reading</source>
        <translation>↑Leitura</translation>
    </message>
    <message>
        <source>↓Reference</source>
        <translation>↓Referência</translation>
    </message>
    <message>
        <source>↓Reading</source>
        <translation>↓Leitura</translation>
    </message>
    <message>
        <source>This device does not support linearity</source>
        <translation>Este dispositivo não suporta linearidade</translation>
    </message>
    <message>
        <source>Linearity calculation succeeded.
Press save</source>
        <translation>Cálculo de linearidade concluído.
Pressione Salvar</translation>
    </message>
    <message>
        <source>Linearity calculation failure:</source>
        <translation>Falha no cálculo de linearidade:</translation>
    </message>
    <message>
        <source>Linearity adjustment saved</source>
        <translation>Ajuste de linearidade salvo</translation>
    </message>
    <message>
        <source>Linearity save failure:<byte value="xd"/>
See error log</source>
        <translation>Falha ao salvar a linearidade:<byte value="xd"/>
Consulte o registro de erros</translation>
    </message>
</context>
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
    <name>AppDisplay</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Bar Graph</source>
        <translation>Gráfico de barras</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Uptime Clock</source>
        <translation>Relógio de funcionamento</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Configurações de exibição</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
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
        <translation>Ligado</translation>
    </message>
</context>
<context>
    <name>AppEmmSettings</name>
    <message>
        <source>Limits</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisão</translation>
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
        <translation>Pressão ambiente</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Umidade relativa</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Temperatura da cabeça</translation>
    </message>
    <message>
        <source>Pressure Stable</source>
        <translation>Pressão estável</translation>
    </message>
    <message>
        <source>Pressure Stable Delay</source>
        <translation>Atraso de pressão estável</translation>
    </message>
    <message>
        <source>Stable Vacuum</source>
        <translation>Vácuo estável</translation>
    </message>
    <message>
        <source>Not every limit of this set
could be applied</source>
        <translation>Nem todos os limites deste conjunto
puderam ser aplicados</translation>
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
    <name>AppHome</name>
    <message>
        <source>Uncertainty</source>
        <translation>Incerteza</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>Temp. cabeça</translation>
    </message>
    <message>
        <source>Ambient Temp</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Umidade ambiente</translation>
    </message>
    <message>
        <source>Ambient Press</source>
        <translation>Pressão ambiente</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>Pressão residual</translation>
    </message>
    <message>
        <source>Alt Units</source>
        <translation>Unid. alt.</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Densidade gás</translation>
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
        <translation>Corr. gravidade</translation>
    </message>
    <message>
        <source>Density Corr</source>
        <translation>Corr. densidade</translation>
    </message>
    <message>
        <source>P/C param</source>
        <translation>Param. P/C</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>Head Linearity</source>
        <translation>Linearidade cabeça</translation>
    </message>
    <message>
        <source>Time since zero</source>
        <translation>Tempo desde zero</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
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
        <translation>Início</translation>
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
        <translation>Impossível zerar
Célula de carga ocupada</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell unstable</source>
        <translation>Impossível zerar
Célula de carga instável</translation>
    </message>
    <message>
        <source>Unable to zero
Residual pressure too high</source>
        <translation>Impossível zerar
Pressão residual muito alta</translation>
    </message>
    <message>
        <source>Unable to span
Load cell busy</source>
        <translation>Impossível ajustar span
Célula de carga ocupada</translation>
    </message>
    <message>
        <source>Unable to span
Load cell unstable</source>
        <translation>Impossível ajustar span
Célula de carga instável</translation>
    </message>
    <message>
        <source>Warning! Motor not running and load present on load cell.
Continue?</source>
        <translation>Atenção! Motor parado e carga na célula de carga.
Continuar?</translation>
    </message>
    <message>
        <source>Warning! Motor not running.
Continue?</source>
        <translation>Atenção! Motor parado.
Continuar?</translation>
    </message>
    <message>
        <source>Warning! Load present on load cell.
Continue?</source>
        <translation>Atenção! Carga na célula de carga.
Continuar?</translation>
    </message>
    <message>
        <source>Initializing BiDirectional process</source>
        <translation>Iniciando processo bidirecional</translation>
    </message>
    <message>
        <source>Current Emulation Zero is valid</source>
        <translation>O zero emulado atual é válido</translation>
    </message>
    <message>
        <source>Pump down vacuum side to between 2 Pa and 20 Pa</source>
        <translation>Bombeie o lado de vácuo entre 2 Pa e 20 Pa</translation>
    </message>
    <message>
        <source>Initiate Load Cell Span when vacuum stable</source>
        <translation>Inicie o span da célula quando o vácuo estiver estável</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Span to complete</source>
        <translation>Aguardando o fim do span da célula</translation>
    </message>
    <message>
        <source>Initiate Load Cell Zero</source>
        <translation>Inicie o zero da célula</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Zero to complete</source>
        <translation>Aguardando o fim do zero da célula</translation>
    </message>
    <message>
        <source>Vent Pressure side to atmosphere</source>
        <translation>Ventile o lado de pressão para a atmosfera</translation>
    </message>
    <message>
        <source>Press Emulation Zero button when pressure stable</source>
        <translation>Pressione o botão de zero emulado quando a pressão estiver estável</translation>
    </message>
    <message>
        <source>BiDirectional process success</source>
        <translation>Processo bidirecional concluído</translation>
    </message>
    <message>
        <source>BiDirectional process failed</source>
        <translation>Processo bidirecional falhou</translation>
    </message>
    <message>
        <source>BiDirectional process aborted</source>
        <translation>Processo bidirecional cancelado</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell offline</source>
        <translation>Impossível zerar
Célula de carga offline</translation>
    </message>
    <message>
        <source>Unable to zero
Check load cell</source>
        <translation>Impossível zerar
Verifique a célula de carga</translation>
    </message>
    <message>
        <source>Unable to span
Load cell offline</source>
        <translation>Impossível ajustar span
Célula de carga offline</translation>
    </message>
    <message>
        <source>Unable to span
Check load cell</source>
        <translation>Impossível ajustar span
Verifique a célula de carga</translation>
    </message>
    <message>
        <source>Unable to zero
Pressure must be below:
</source>
        <translation>Impossível zerar
A pressão deve ser inferior a:
</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluta</translation>
    </message>
    <message>
        <source>Zero against the barometer?</source>
        <translation>Zerar em relação ao barômetro?</translation>
    </message>
    <message>
        <source>Clear emulated zero?</source>
        <translation>Limpar o zero emulado?</translation>
    </message>
    <message>
        <source>Check head is vented to atmosphere</source>
        <translation>Verifique se a cabeça está ventilada para a atmosfera</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Manométrica</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>Bidirecional</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Diferencial</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barômetro</translation>
    </message>
    <message>
        <source>Please set local gravity before using.  Set value now?</source>
        <translation>Defina a gravidade local antes de usar.  Definir agora?</translation>
    </message>
    <message>
        <source>NO HEAD SELECTED</source>
        <translation>NENHUMA CABEÇA SELECIONADA</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>INVÁLIDO</translation>
    </message>
    <message>
        <source>New head installed, would you like to reinitialize loadcell?</source>
        <translation>Nova cabeça instalada. Reinicializar a célula de carga?</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barômetro</translation>
    </message>
    <message>
        <source>Head 2 bar absolute</source>
        <translation>Cabeça 2 bar absoluta</translation>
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
        <translation>Sensor de vácuo</translation>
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
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>AppLoadCellService</name>
    <message>
        <source>Service</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Turn load cell off</source>
        <translation>Desligar célula de carga</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Load Cell</source>
        <translation>Célula de carga</translation>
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
        <translation>Válvulas de lubrificação</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Cabeçote</translation>
    </message>
    <message>
        <source>Atm</source>
        <translation>Atm</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>Limite do motor:</translation>
    </message>
    <message>
        <source>Peak (mA):</source>
        <translation>Pico (mA):</translation>
    </message>
    <message>
        <source>Current (mA):</source>
        <translation>Corrente (mA):</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>&lt;value&gt;</source>
        <translation>&lt;valor&gt;</translation>
    </message>
    <message>
        <source>Initializing load cell: Step %1 of %2</source>
        <translation>Inicializando célula de carga: etapa %1 de %2</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Load cell online</source>
        <translation>Célula de carga online</translation>
    </message>
    <message>
        <source>Load cell performing zero</source>
        <translation>Célula de carga executando zero</translation>
    </message>
    <message>
        <source>Load cell performing span</source>
        <translation>Célula de carga executando span</translation>
    </message>
    <message>
        <source>Load cell performing tare</source>
        <translation>Célula de carga executando tara</translation>
    </message>
    <message>
        <source>Load cell performing calibration test</source>
        <translation>Célula de carga executando teste de calibração</translation>
    </message>
    <message>
        <source>Load cell offline</source>
        <translation>Célula de carga offline</translation>
    </message>
    <message>
        <source>Turn load cell on</source>
        <translation>Ligar célula de carga</translation>
    </message>
    <message>
        <source>Instructions:

1. Connect service panel to control board.
2. Press push button on control board.
3. Turn load cell off.
4. Perform external calibration or service.
5. When complete, disconnect service panel.
6. Turn load cell on.</source>
        <translation>Instruções:

1. Conecte o painel de serviço à placa de controle.
2. Pressione o botão na placa de controle.
3. Desligue a célula de carga.
4. Realize a calibração externa ou o serviço.
5. Ao concluir, desconecte o painel de serviço.
6. Ligue a célula de carga.</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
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
        <translation>Erro: desacelerando, corrente muito alta</translation>
    </message>
    <message>
        <source>Sync Error: spinning down, motor out of sync</source>
        <translation>Erro de sincronismo: desacelerando, motor fora de sincronismo</translation>
    </message>
    <message>
        <source>Error: not connected</source>
        <translation>Erro: não conectado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Não presente</translation>
    </message>
    <message>
        <source>To atmosphere</source>
        <translation>Para atmosfera</translation>
    </message>
    <message>
        <source>To head</source>
        <translation>Para cabeçote</translation>
    </message>
    <message>
        <source>%1 Valve Def</source>
        <translation>Válvula %1 pad</translation>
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
        <translation>Calibração de massa</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*Calibração de fábrica*</translation>
    </message>
    <message>
        <source>Reference (kg)</source>
        <translation>Referência (kg)</translation>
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
        <translation>Inclinação</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>Intercepto</translation>
    </message>
    <message>
        <source>Add a %1kg mass to the stack.  Press button when stable</source>
        <translation>Adicione uma massa de %1 kg à pilha.  Pressione o botão quando estável</translation>
    </message>
    <message>
        <source>Remove a %1kg mass from the stack.  Press button when stable</source>
        <translation>Remova uma massa de %1 kg da pilha.  Pressione o botão quando estável</translation>
    </message>
    <message>
        <source>Invalid point selected. Aborting calibration</source>
        <translation>Ponto inválido selecionado. Calibração cancelada</translation>
    </message>
    <message>
        <source>Data entry complete.</source>
        <translation>Entrada de dados concluída.</translation>
    </message>
    <message>
        <source>Press Save</source>
        <translation>Pressione Salvar</translation>
    </message>
    <message>
        <source>Update reference values as necessary. Press Next when done</source>
        <translation>Atualize os valores de referência se necessário. Depois pressione Próximo</translation>
    </message>
    <message>
        <source>Factory calibration not enabled</source>
        <translation>Calibração de fábrica não habilitada</translation>
    </message>
    <message>
        <source>Calibration screen locked</source>
        <translation>Tela de calibração bloqueada</translation>
    </message>
    <message>
        <source>Linearity failed.</source>
        <translation>Falha na linearidade.</translation>
    </message>
    <message>
        <source>Linearity save failed.</source>
        <translation>Falha ao salvar a linearidade.</translation>
    </message>
    <message>
        <source>Linearity save successful.</source>
        <translation>Linearidade salva com sucesso.</translation>
    </message>
    <message>
        <source>Remove pedestal, then press Initialize</source>
        <translation>Remova o pedestal e pressione Inicializar</translation>
    </message>
    <message>
        <source>Remove weights and pedestal, then press Initialize</source>
        <translation>Remova as massas e o pedestal e pressione Inicializar</translation>
    </message>
    <message>
        <source>Reset all mass calibration?</source>
        <translation>Redefinir toda a calibração de massa?</translation>
    </message>
    <message>
        <source>Restore factory mass calibration?</source>
        <translation>Restaurar a calibração de massa de fábrica?</translation>
    </message>
    <message>
        <source>Reset all
mass calibration</source>
        <translation>Toda a calibração
de massa redefinida</translation>
    </message>
    <message>
        <source>Error resetting factory
mass calibration</source>
        <translation>Erro ao redefinir a calibração
de massa de fábrica</translation>
    </message>
    <message>
        <source>Restored factory
mass calibration</source>
        <translation>Calibração de massa
de fábrica restaurada</translation>
    </message>
    <message>
        <source>Error restoring factory
mass calibration</source>
        <translation>Erro ao restaurar a calibração
de massa de fábrica</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Redefinir tudo</translation>
    </message>
    <message>
        <source>Mass calibration complete</source>
        <translation>Calibração de massa concluída</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Etapa %1 de %2</translation>
    </message>
    <message>
        <source>Initializing load cell</source>
        <translation>Inicializando a célula de carga</translation>
    </message>
    <message>
        <source>Error: timed out during initialization</source>
        <translation>Erro: tempo esgotado durante a inicialização</translation>
    </message>
    <message>
        <source>Powered off load cell</source>
        <translation>Célula de carga desligada</translation>
    </message>
    <message>
        <source>Powering on load cell</source>
        <translation>Ligando a célula de carga</translation>
    </message>
    <message>
        <source>Powered on load cell</source>
        <translation>Célula de carga ligada</translation>
    </message>
    <message>
        <source>Initialization complete.</source>
        <translation>Inicialização concluída.</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Loading Internal Weight On Platform</source>
        <translation>Colocando o peso interno na plataforma</translation>
    </message>
    <message>
        <source>Loadcell exercise complete.

Waiting to Span.</source>
        <translation>Exercício da célula concluído.

Aguardando o span.</translation>
    </message>
    <message>
        <source>Span complete.

Waiting to Zero.</source>
        <translation>Span concluído.

Aguardando o zero.</translation>
    </message>
    <message>
        <source>Error: timed out during zero process</source>
        <translation>Erro: tempo esgotado durante o zero</translation>
    </message>
    <message>
        <source>Zero process failed.  Please try again</source>
        <translation>Falha no zero.  Tente novamente</translation>
    </message>
    <message>
        <source>Zero complete.

</source>
        <translation>Zero concluído.

</translation>
    </message>
    <message>
        <source>Update reference values as necessary.  Press next when done</source>
        <translation>Atualize os valores de referência se necessário.  Depois pressione Próximo</translation>
    </message>
    <message>
        <source>Perform upscale calibration only?</source>
        <translation>Executar apenas a calibração ascendente?</translation>
    </message>
    <message>
        <source>Remove head and install pedestal.  Then press Initialize.</source>
        <translation>Remova a cabeça e instale o pedestal.  Depois pressione Inicializar.</translation>
    </message>
    <message>
        <source>Press button in Upscale column when stable</source>
        <translation>Pressione o botão da coluna Ascendente quando estável</translation>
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
        <translation>Caractere de terminação</translation>
    </message>
    <message>
        <source>GPIB Address</source>
        <translation>Endereço GPIB</translation>
    </message>
    <message>
        <source>BAUD</source>
        <translation>BAUD</translation>
    </message>
    <message>
        <source>Serial Format</source>
        <translation>Formato serial</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Eco</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Máscara de rede</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Configurações remotas</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NENHUMA</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>ÍMPAR</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>PAR</translation>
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
    <name>AppSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>User 1 base units</source>
        <translation>Unidade base do usuário 1</translation>
    </message>
    <message>
        <source>User 1 multiplier</source>
        <translation>Multiplicador do usuário 1</translation>
    </message>
    <message>
        <source>User 2 base units</source>
        <translation>Unidade base do usuário 2</translation>
    </message>
    <message>
        <source>User 2 multiplier</source>
        <translation>Multiplicador do usuário 2</translation>
    </message>
    <message>
        <source>Barometric Pressure Units</source>
        <translation>Unidades de pressão barométrica</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Unidades de temperatura</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
</context>
<context>
    <name>AppTouchscreenCalibration</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please press the center of each target</source>
        <translation>Pressione o centro de cada alvo</translation>
    </message>
    <message>
        <source>Touchscreen calibration successful</source>
        <translation>Calibração da tela sensível ao toque concluída</translation>
    </message>
    <message>
        <source>Touchscreen calibration failed</source>
        <translation>Falha na calibração da tela sensível ao toque</translation>
    </message>
</context>
<context>
    <name>AppTroubleshoot</name>
    <message>
        <source>Error History</source>
        <translation>Histórico de erros</translation>
    </message>
    <message>
        <source>Remote History</source>
        <translation>Histórico remoto</translation>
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
        <translation>Placa de sensores</translation>
    </message>
    <message>
        <source>USB Drive &gt; Head Data</source>
        <translation>Unidade USB &gt; Dados do cabeçote</translation>
    </message>
    <message>
        <source>Head Data &gt; USB Drive</source>
        <translation>Dados do cabeçote &gt; Unidade USB</translation>
    </message>
    <message>
        <source>Eject USB Drive</source>
        <translation>Ejetar unidade USB</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Writing to NTFS drives is not supported</source>
        <translation>Gravação em unidades NTFS não é suportada</translation>
    </message>
    <message>
        <source>Cannot write to USB drive</source>
        <translation>Não é possível gravar na unidade USB</translation>
    </message>
    <message>
        <source>Copy all files from USB?</source>
        <translation>Copiar todos os arquivos do USB?</translation>
    </message>
    <message>
        <source>Copy all files to USB?</source>
        <translation>Copiar todos os arquivos para o USB?</translation>
    </message>
    <message>
        <source>Copying head files from instrument to USB.</source>
        <translation>Copiando arquivos de cabeçote do instrumento para o USB.</translation>
    </message>
    <message>
        <source>No USB drive found</source>
        <translation>Nenhuma unidade USB encontrada</translation>
    </message>
    <message>
        <source>Copied %1 file(s), %2 failed</source>
        <translation>%1 arquivo(s) copiado(s), %2 com falha</translation>
    </message>
    <message>
        <source>Successfully copied %1 file(s)</source>
        <translation>%1 arquivo(s) copiado(s) com sucesso</translation>
    </message>
    <message>
        <source>No files to copy</source>
        <translation>Nenhum arquivo para copiar</translation>
    </message>
    <message>
        <source>Copying head files from USB to instrument.</source>
        <translation>Copiando arquivos de cabeçote do USB para o instrumento.</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>Desbloqueie a calibração para copiar arquivos de cabeçote do USB</translation>
    </message>
    <message>
        <source>Unable to copy head files from USB.  Maximum allowed is %1</source>
        <translation>Não é possível copiar arquivos de cabeçote do USB.  O máximo permitido é %1</translation>
    </message>
    <message>
        <source>No free head slot: copied %1 file(s)</source>
        <translation>Nenhuma posição de cabeçote livre: %1 arquivo(s) copiado(s)</translation>
    </message>
    <message>
        <source>No valid head data files found</source>
        <translation>Nenhum arquivo de dados de cabeçote válido encontrado</translation>
    </message>
    <message>
        <source>Ejecting USB drive</source>
        <translation>Ejetando unidade USB</translation>
    </message>
    <message>
        <source>Unable to eject USB drive</source>
        <translation>Não é possível ejetar a unidade USB</translation>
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
    <name>InputAsFoundLive</name>
    <message>
        <source>Select As Found/Live</source>
        <translation>Selecionar encontrado/ao vivo</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Como encontrado</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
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
    <name>InputConfiguration</name>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Configuration 1</source>
        <translation>Configuração 1</translation>
    </message>
    <message>
        <source>Configuration 2</source>
        <translation>Configuração 2</translation>
    </message>
    <message>
        <source>Configuration 3</source>
        <translation>Configuração 3</translation>
    </message>
    <message>
        <source>Configuration 4</source>
        <translation>Configuração 4</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
</context>
<context>
    <name>InputDevice</name>
    <message>
        <source>Head</source>
        <translation>Cabeçote</translation>
    </message>
    <message>
        <source>Head Temp Probe</source>
        <translation>Sonda de temperatura do cabeçote</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Pressão ambiente</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Umidade relativa</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Barômetro</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Sensor de vácuo</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Selecionar dispositivo</translation>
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
    <name>InputDirection</name>
    <message>
        <source>Select Cal Direction</source>
        <translation>Selecionar direção de cal.</translation>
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
    <name>InputFiles</name>
    <message>
        <source>Select File</source>
        <translation>Selecionar arquivo</translation>
    </message>
    <message>
        <source>Copying head data file to USB.</source>
        <translation>Copiando arquivo de dados do cabeçote para o USB.</translation>
    </message>
    <message>
        <source>Successfully copied one file to USB</source>
        <translation>Um arquivo copiado com sucesso para o USB</translation>
    </message>
    <message>
        <source>Error: unable to copy file to USB</source>
        <translation>Erro: não é possível copiar o arquivo para o USB</translation>
    </message>
    <message>
        <source>Copying head data file from USB.</source>
        <translation>Copiando arquivo de dados do cabeçote do USB.</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>Desbloqueie a calibração para copiar arquivos de cabeçote do USB</translation>
    </message>
    <message>
        <source>Error: head file version not recognized. File not copied</source>
        <translation>Erro: versão do arquivo de cabeçote não reconhecida. Arquivo não copiado</translation>
    </message>
    <message>
        <source>Error: invalid file selected. File not copied from USB</source>
        <translation>Erro: arquivo selecionado inválido. Arquivo não copiado do USB</translation>
    </message>
    <message>
        <source>Successfully copied one file from USB</source>
        <translation>Um arquivo copiado com sucesso do USB</translation>
    </message>
    <message>
        <source>Error: unable to copy file from USB</source>
        <translation>Erro: não é possível copiar o arquivo do USB</translation>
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
    <name>InputKnUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Selecionar unidades</translation>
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
    <name>InputMenu</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Warning! Changes will be lost.

Continue?</source>
        <translation>Atenção! As alterações serão perdidas.

Continuar?</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>Atenção! As alterações de linearidade serão perdidas.

Continuar?</translation>
    </message>
    <message>
        <source>Restart load cell?</source>
        <translation>Reiniciar a célula de carga?</translation>
    </message>
    <message>
        <source>Perform touchscreen calibration?</source>
        <translation>Calibrar a tela sensível ao toque?</translation>
    </message>
</context>
<context>
    <name>InputModel</name>
    <message>
        <source>Select Model</source>
        <translation>Selecionar modelo</translation>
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
        <translation>Selecionar direção do motor</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sentido horário</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>Sentido anti-horário</translation>
    </message>
</context>
<context>
    <name>InputMotorType</name>
    <message>
        <source>Select Motor Type</source>
        <translation>Selecionar tipo de motor</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>Com escovas</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>Sem escovas</translation>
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
    <name>InputOption</name>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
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
    <name>InputPressureType</name>
    <message>
        <source>Select Pressure Type</source>
        <translation>Selecionar tipo de pressão</translation>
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
        <translation>Bidirecional</translation>
    </message>
</context>
<context>
    <name>InputRateUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Selecionar unidades</translation>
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
    <name>InputTempUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Selecionar unidades</translation>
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
    <message>
        <source>Zero not performed.</source>
        <translation>Zero não realizado.</translation>
    </message>
    <message>
        <source>Zero upper limit exceeded.</source>
        <translation>Limite superior do zero excedido.</translation>
    </message>
    <message>
        <source>Zero lower limit exceeded.</source>
        <translation>Limite inferior do zero excedido.</translation>
    </message>
    <message>
        <source>Zero process timeout.</source>
        <translation>Tempo esgotado no processo de zero.</translation>
    </message>
    <message>
        <source>Zero failed. Loadcell error.</source>
        <translation>Falha no zero. Erro da célula de carga.</translation>
    </message>
    <message>
        <source>Span process not started.</source>
        <translation>Processo de span não iniciado.</translation>
    </message>
    <message>
        <source>Span process error.</source>
        <translation>Erro no processo de span.</translation>
    </message>
    <message>
        <source>Span process aborted.</source>
        <translation>Processo de span abortado.</translation>
    </message>
    <message>
        <source>Span process timeout.</source>
        <translation>Tempo esgotado no processo de span.</translation>
    </message>
    <message>
        <source>Span failed. Loadcell error.</source>
        <translation>Falha no span. Erro da célula de carga.</translation>
    </message>
    <message>
        <source>Tare not performed.</source>
        <translation>Tara não realizada.</translation>
    </message>
    <message>
        <source>Tare upper limit exceeded.</source>
        <translation>Limite superior da tara excedido.</translation>
    </message>
    <message>
        <source>Tare lower limit exceeded.</source>
        <translation>Limite inferior da tara excedido.</translation>
    </message>
    <message>
        <source>Tare process timeout.</source>
        <translation>Tempo esgotado no processo de tara.</translation>
    </message>
    <message>
        <source>Tare failed. Loadcell error.</source>
        <translation>Falha na tara. Erro da célula de carga.</translation>
    </message>
    <message>
        <source>Cal Test not performed.</source>
        <translation>Teste de calibração não realizado.</translation>
    </message>
    <message>
        <source>Cal Test not possible.</source>
        <translation>Teste de calibração impossível.</translation>
    </message>
    <message>
        <source>Cal Test aborted.</source>
        <translation>Teste de calibração abortado.</translation>
    </message>
    <message>
        <source>Cal Test process timeout.</source>
        <translation>Tempo esgotado no teste de calibração.</translation>
    </message>
    <message>
        <source>Cal Test failed. Loadcell error.</source>
        <translation>Falha no teste de calibração. Erro da célula de carga.</translation>
    </message>
    <message>
        <source>Exercise process not started.</source>
        <translation>Processo de exercício não iniciado.</translation>
    </message>
    <message>
        <source>Exercise process timeout.</source>
        <translation>Tempo esgotado no processo de exercício.</translation>
    </message>
    <message>
        <source>Exercise process error.</source>
        <translation>Erro no processo de exercício.</translation>
    </message>
    <message>
        <source>Exercise failed. Loadcell error.</source>
        <translation>Falha no exercício. Erro da célula de carga.</translation>
    </message>
    <message>
        <source>Zero process started.</source>
        <translation>Processo de zero iniciado.</translation>
    </message>
    <message>
        <source>Zero process successful.</source>
        <translation>Processo de zero bem-sucedido.</translation>
    </message>
    <message>
        <source>Zero process failed.</source>
        <translation>Falha no processo de zero.</translation>
    </message>
    <message>
        <source>Span process started.</source>
        <translation>Processo de span iniciado.</translation>
    </message>
    <message>
        <source>Please stack weight :</source>
        <translation>Coloque o peso :</translation>
    </message>
    <message>
        <source>Span process successful.</source>
        <translation>Processo de span bem-sucedido.</translation>
    </message>
    <message>
        <source>Span process failed.</source>
        <translation>Falha no processo de span.</translation>
    </message>
    <message>
        <source>Exercise Load Cell process started.</source>
        <translation>Processo de exercício da célula de carga iniciado.</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Tare process started.</source>
        <translation>Processo de tara iniciado.</translation>
    </message>
    <message>
        <source>Tare process successful.</source>
        <translation>Processo de tara bem-sucedido.</translation>
    </message>
    <message>
        <source>Tare process failed.</source>
        <translation>Falha no processo de tara.</translation>
    </message>
    <message>
        <source>Cal Test process started.</source>
        <translation>Teste de calibração iniciado.</translation>
    </message>
    <message>
        <source>Cal Test process successful.</source>
        <translation>Teste de calibração bem-sucedido.</translation>
    </message>
    <message>
        <source>Cal Test process failed.</source>
        <translation>Falha no teste de calibração.</translation>
    </message>
</context>
</TS>
