<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppData</name>
    <message>
        <source>Pressure</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>EMM Baro</source>
        <translation>EMM 气压</translation>
    </message>
    <message>
        <source>EMM Temp</source>
        <translation>EMM 温度</translation>
    </message>
    <message>
        <source>EMM Humidity</source>
        <translation>EMM 湿度</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>测头温度</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>残余压力</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>气体密度</translation>
    </message>
    <message>
        <source>Distortion Corr.</source>
        <translation>变形修正</translation>
    </message>
    <message>
        <source>Gravity Corr.</source>
        <translation>重力修正</translation>
    </message>
    <message>
        <source>Temp Corr.</source>
        <translation>温度修正</translation>
    </message>
    <message>
        <source>Density Corr.</source>
        <translation>密度修正</translation>
    </message>
    <message>
        <source>Kn</source>
        <translation>Kn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
</context>
<context>
    <name>AppHeadData</name>
    <message>
        <source>Head:</source>
        <translation>测头:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>序列号:</translation>
    </message>
    <message>
        <source>P/C S/N:</source>
        <translation>活塞缸序列号:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>量程:</translation>
    </message>
    <message>
        <source>Kn Units:</source>
        <translation>Kn 单位:</translation>
    </message>
    <message>
        <source>Kn Absolute:</source>
        <translation>Kn 绝压:</translation>
    </message>
    <message>
        <source>Kn Gauge:</source>
        <translation>Kn 表压:</translation>
    </message>
    <message>
        <source>λ:</source>
        <translation>λ:</translation>
    </message>
    <message>
        <source>TC:</source>
        <translation>温度系数:</translation>
    </message>
    <message>
        <source>ρ:</source>
        <translation>ρ:</translation>
    </message>
    <message>
        <source>Motor Type:</source>
        <translation>电机类型:</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>电机限值:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>精度:</translation>
    </message>
    <message>
        <source>Pressure Type:</source>
        <translation>压力类型:</translation>
    </message>
    <message>
        <source>Head Information</source>
        <translation>测头信息</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>测头</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>电机限值</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>保存测头数据出错</translation>
    </message>
    <message>
        <source>Please Note:

Head and base must be calibrated as a matched pair for the &quot;Premium&quot; uncertainty to be valid. Uncertainty set to &quot;Standard&quot; level.</source>
        <translation>请注意:

测头与底座必须作为配对校准，&quot;Premium&quot; 不确定度才有效。不确定度已设为 &quot;Standard&quot; 等级。</translation>
    </message>
</context>
<context>
    <name>AppreferenceLevel</name>
    <message>
        <source>Reference Level</source>
        <translation>参考高度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Gas Temperature</source>
        <translation>气体温度</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>当地重力</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>气体密度</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>氮气</translation>
    </message>
    <message>
        <source>Dry Air</source>
        <translation>干燥空气</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>英制</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
</context>
<context>
    <name>InputAuxiliary</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Secondary Units</source>
        <translation>辅助单位</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>测头温度</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>环境湿度</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>环境压力</translation>
    </message>
    <message>
        <source>Residual Pressure</source>
        <translation>残余压力</translation>
    </message>
    <message>
        <source>Uncertainty</source>
        <translation>不确定度</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>Head Linearity</source>
        <translation>测头线性</translation>
    </message>
    <message>
        <source>Time since zero</source>
        <translation>归零后时间</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>速率</translation>
    </message>
    <message>
        <source>Auxiliary Display</source>
        <translation>辅助显示</translation>
    </message>
</context>
<context>
    <name>InputBoolean</name>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>InputBrightness</name>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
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
        <translation>选择滤波器</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>InputHead</name>
    <message>
        <source>Select Head</source>
        <translation>选择测头</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Warning! Invalid head selected. Unable to load.</source>
        <translation>警告！所选测头无效。无法加载。</translation>
    </message>
    <message>
        <source>Gauge head selection not allowed when base is under vacuum.</source>
        <translation>底座处于真空时不允许选择表压测头。</translation>
    </message>
    <message>
        <source>Warning! Absolute head not compatible with gauge base.

Continue?</source>
        <translation>警告！绝压测头与表压底座不兼容。

是否继续？</translation>
    </message>
    <message>
        <source>Delete this head data file?</source>
        <translation>删除此测头数据文件？</translation>
    </message>
    <message>
        <source>Error deleting file</source>
        <translation>删除文件出错</translation>
    </message>
    <message>
        <source>Head file deleted</source>
        <translation>测头文件已删除</translation>
    </message>
</context>
<context>
    <name>InputInformation</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>InputKeyboard</name>
    <message>
        <source>Enter Value</source>
        <translation>输入数值</translation>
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
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>InputNag</name>
    <message>
        <source>Do not show this again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>左</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>右</translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation>中止</translation>
    </message>
</context>
<context>
    <name>InputResolution</name>
    <message>
        <source>Select Resolution</source>
        <translation>选择分辨率</translation>
    </message>
    <message>
        <source>8 Digits</source>
        <translation>8 位</translation>
    </message>
    <message>
        <source>7 Digits</source>
        <translation>7 位</translation>
    </message>
    <message>
        <source>6 Digits</source>
        <translation>6 位</translation>
    </message>
    <message>
        <source>5 Digits</source>
        <translation>5 位</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sending load cell initial query</source>
        <translation>正在向称重传感器发送初始查询</translation>
    </message>
    <message>
        <source>Waiting for load cell response</source>
        <translation>正在等待称重传感器响应</translation>
    </message>
    <message>
        <source>Sending id query</source>
        <translation>正在发送识别查询</translation>
    </message>
    <message>
        <source>Waiting for id response</source>
        <translation>正在等待识别响应</translation>
    </message>
    <message>
        <source>Load cell not found</source>
        <translation>未找到称重传感器</translation>
    </message>
    <message>
        <source>Setting mode</source>
        <translation>正在设置模式</translation>
    </message>
    <message>
        <source>Reading mode</source>
        <translation>正在读取模式</translation>
    </message>
    <message>
        <source>Setting zero</source>
        <translation>正在置零</translation>
    </message>
    <message>
        <source>Waiting zero response</source>
        <translation>正在等待置零响应</translation>
    </message>
    <message>
        <source>Writing parameters</source>
        <translation>正在写入参数</translation>
    </message>
    <message>
        <source>Setting units</source>
        <translation>正在设置单位</translation>
    </message>
    <message>
        <source>Reading units response</source>
        <translation>正在读取单位响应</translation>
    </message>
    <message>
        <source>Configuring internal calibration</source>
        <translation>正在配置内部校准</translation>
    </message>
    <message>
        <source>Waiting internal calibration response</source>
        <translation>正在等待内部校准响应</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Defaults loaded successfully</source>
        <translation>默认值加载成功</translation>
    </message>
    <message>
        <source>Configuration 1 saved successfully</source>
        <translation>配置 1 保存成功</translation>
    </message>
    <message>
        <source>Configuration 2 saved successfully</source>
        <translation>配置 2 保存成功</translation>
    </message>
    <message>
        <source>Configuration 3 saved successfully</source>
        <translation>配置 3 保存成功</translation>
    </message>
    <message>
        <source>Configuration 4 saved successfully</source>
        <translation>配置 4 保存成功</translation>
    </message>
    <message>
        <source>Configuration 1 loaded successfully</source>
        <translation>配置 1 加载成功</translation>
    </message>
    <message>
        <source>Configuration 2 loaded successfully</source>
        <translation>配置 2 加载成功</translation>
    </message>
    <message>
        <source>Configuration 3 loaded successfully</source>
        <translation>配置 3 加载成功</translation>
    </message>
    <message>
        <source>Configuration 4 loaded successfully</source>
        <translation>配置 4 加载成功</translation>
    </message>
    <message>
        <source>Nonvolatile backup success</source>
        <translation>非易失性存储器备份成功</translation>
    </message>
    <message>
        <source>Nonvolatile restore success</source>
        <translation>非易失性存储器恢复成功</translation>
    </message>
    <message>
        <source>Sanitize success. Please reboot the instrument</source>
        <translation>清除成功。请重新启动仪器</translation>
    </message>
</context>
</TS>
