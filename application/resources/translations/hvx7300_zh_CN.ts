<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
