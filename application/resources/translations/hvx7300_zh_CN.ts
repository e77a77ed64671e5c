<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppCalData</name>
    <message>
        <source>Cal Data</source>
        <translation>校准数据</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>压力类型</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Piston Cylinder Serial Number</source>
        <translation>活塞缸序列号</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>零点</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>量程</translation>
    </message>
    <message>
        <source>Date of Cal</source>
        <translation>校准日期</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>证书</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>恢复出厂校准</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>测头温度</translation>
    </message>
    <message>
        <source>No Probe Found</source>
        <translation>未找到探头</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>环境压力</translation>
    </message>
    <message>
        <source>No Sensor Found</source>
        <translation>未找到传感器</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>相对湿度</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>气压计</translation>
    </message>
    <message>
        <source>No Barometer Found</source>
        <translation>未找到气压计</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>真空传感器</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>表压</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>绝压</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>无日期</translation>
    </message>
    <message>
        <source>No Head Selected</source>
        <translation>未选择测头</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>恢复出厂校准?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>保存测头数据?</translation>
    </message>
    <message>
        <source>Head data saved successfully</source>
        <translation>测头数据已保存</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>保存测头数据出错</translation>
    </message>
    <message>
        <source>Error restoring factory calibration</source>
        <translation>恢复出厂校准出错</translation>
    </message>
</context>
<context>
    <name>AppCalibrate</name>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*出厂校准*</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>测头</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>测头温度</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>环境压力</translation>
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
        <source>Barometer</source>
        <translation>气压计</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>真空传感器</translation>
    </message>
    <message>
        <source>One Point Cal</source>
        <translation>单点校准</translation>
    </message>
    <message>
        <source>Two Point Cal</source>
        <translation>两点校准</translation>
    </message>
    <message>
        <source>Linearization</source>
        <translation>线性化</translation>
    </message>
    <message>
        <source>As Found / Live</source>
        <translation>原始 / 实时</translation>
    </message>
    <message>
        <source>Number of Points</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Reference Direction</source>
        <translation>参考方向</translation>
    </message>
    <message>
        <source>Reading Direction</source>
        <translation>读数方向</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>压力类型</translation>
    </message>
    <message>
        <source>Clear Existing Linearity</source>
        <translation>清除现有线性</translation>
    </message>
    <message>
        <source>Restore Factory Linearity</source>
        <translation>恢复出厂线性</translation>
    </message>
    <message>
        <source> ↑Reference</source>
        <translation> ↑参考值</translation>
    </message>
    <message>
        <source> ↑Reading</source>
        <translation> ↑读数</translation>
    </message>
    <message>
        <source> ↓Reference</source>
        <translation> ↓参考值</translation>
    </message>
    <message>
        <source> ↓Reading</source>
        <translation> ↓读数</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>分段</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>截距</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>参考值</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>读数</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>恢复出厂校准</translation>
    </message>
    <message>
        <source>Low Point</source>
        <translation>低点</translation>
    </message>
    <message>
        <source>High Point</source>
        <translation>高点</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>表压</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>绝压</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>双向</translation>
    </message>
    <message>
        <source>Linearization not allowed in emulation mode</source>
        <translation>仿真模式下不允许线性化</translation>
    </message>
    <message>
        <source>Reference should be vented for gauge linearization</source>
        <translation>表压线性化时参考应通大气</translation>
    </message>
    <message>
        <source>Reference should be pumped down for absolute linearization</source>
        <translation>绝压线性化时参考应抽真空</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>警告！线性更改将丢失。

是否继续？</translation>
    </message>
    <message>
        <source>Please set local gravity before calibrating.  Set value now?</source>
        <translation>校准前请设置当地重力。  现在设置数值吗？</translation>
    </message>
    <message>
        <source>Upscale/Downscale</source>
        <translation>升压/降压</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>升压</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>One point cal successful</source>
        <translation>单点校准成功</translation>
    </message>
    <message>
        <source>One point cal failed</source>
        <translation>单点校准失败</translation>
    </message>
    <message>
        <source>Cal Error: Data entry incomplete</source>
        <translation>校准错误：数据输入不完整</translation>
    </message>
    <message>
        <source>Two point calibration successful</source>
        <translation>两点校准成功</translation>
    </message>
    <message>
        <source>Two point calibration could not be saved</source>
        <translation>无法保存两点校准</translation>
    </message>
    <message>
        <source>Restore factory zero?</source>
        <translation>恢复出厂零点？</translation>
    </message>
    <message>
        <source>Restore factory zero and span?</source>
        <translation>恢复出厂零点和量程？</translation>
    </message>
    <message>
        <source>Error restoring
factory calibration</source>
        <translation>恢复出厂校准
出错</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>相对湿度</translation>
    </message>
    <message>
        <source>: One Point</source>
        <translation>：单点</translation>
    </message>
    <message>
        <source>: Two Point</source>
        <translation>：两点</translation>
    </message>
    <message>
        <source>No failure occurred</source>
        <translation>未发生故障</translation>
    </message>
    <message>
        <source>Difference in actual pressures too small</source>
        <translation>实际压力差太小</translation>
    </message>
    <message>
        <source>Span adjustment out of range</source>
        <translation>量程调整超出范围</translation>
    </message>
    <message>
        <source>Zero adjustment out of range</source>
        <translation>零点调整超出范围</translation>
    </message>
    <message>
        <source>Zero adjustment could not be set</source>
        <translation>无法设置零点调整</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>未知故障</translation>
    </message>
    <message>
        <source>Cal Error: Unable to adjust. Check input data</source>
        <translation>校准错误：无法调整。请检查输入数据</translation>
    </message>
    <message>
        <source>Cal Error: Segment discontinuity</source>
        <translation>校准错误：分段不连续</translation>
    </message>
    <message>
        <source>Head linearity coefficients out of tolerance, please re-linearize.</source>
        <translation>测量头线性系数超出公差，请重新线性化。</translation>
    </message>
    <message>
        <source>Cal Error: Invalid head selected</source>
        <translation>校准错误：所选测量头无效</translation>
    </message>
    <message>
        <source>Command not supported for device</source>
        <translation>该设备不支持此命令</translation>
    </message>
    <message>
        <source>Clear existing
linearity correction?</source>
        <translation>清除现有的
线性校正？</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>恢复出厂校准？</translation>
    </message>
    <message>
        <source>Default values
loaded successfully</source>
        <translation>默认值
加载成功</translation>
    </message>
    <message>
        <source>Error clearing
existing linearity</source>
        <translation>清除现有
线性时出错</translation>
    </message>
    <message>
        <source>Restored factory linearity</source>
        <translation>已恢复出厂线性</translation>
    </message>
    <message>
        <source>Error restoring
factory linearity</source>
        <translation>恢复出厂
线性时出错</translation>
    </message>
    <message>
        <source>Would you like to clear this point?</source>
        <translation>是否清除此点？</translation>
    </message>
    <message>
        <source>↑Reference</source>
        <translation>↑参考</translation>
    </message>
    <message>
        <source>↑Reading</source>
        <translation>↑读数</translation>
    </message>
    <message>
        <source>↓Reference</source>
        <translation>↓参考</translation>
    </message>
    <message>
        <source>↓Reading</source>
        <translation>↓读数</translation>
    </message>
    <message>
        <source>This device does not support linearity</source>
        <translation>此设备不支持线性</translation>
    </message>
    <message>
        <source>Linearity calculation succeeded.
Press save</source>
        <translation>线性计算成功。
请按保存</translation>
    </message>
    <message>
        <source>Linearity calculation failure:</source>
        <translation>线性计算失败：</translation>
    </message>
    <message>
        <source>Linearity adjustment saved</source>
        <translation>线性调整已保存</translation>
    </message>
    <message>
        <source>Linearity save failure:<byte value="xd"/>
See error log</source>
        <translation>线性保存失败：<byte value="xd"/>
请参阅错误日志</translation>
    </message>
</context>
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
    <name>AppDisplay</name>
    <message>
        <source>Filter</source>
        <translation>滤波</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Bar Graph</source>
        <translation>条形图</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>去皮</translation>
    </message>
    <message>
        <source>Uptime Clock</source>
        <translation>运行时间</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
</context>
<context>
    <name>AppEmmSettings</name>
    <message>
        <source>Limits</source>
        <translation>限值</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精密</translation>
    </message>
    <message>
        <source>Industrial</source>
        <translation>工业</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>环境压力</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>相对湿度</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>测头温度</translation>
    </message>
    <message>
        <source>Pressure Stable</source>
        <translation>压力稳定</translation>
    </message>
    <message>
        <source>Pressure Stable Delay</source>
        <translation>压力稳定延时</translation>
    </message>
    <message>
        <source>Stable Vacuum</source>
        <translation>真空稳定</translation>
    </message>
    <message>
        <source>Not every limit of this set
could be applied</source>
        <translation>此组中并非所有限值
都能应用</translation>
    </message>
</context>
<context>
    <name>AppHead</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Head Settings</source>
        <translation>测头设置</translation>
    </message>
    <message>
        <source>Selected Head</source>
        <translation>所选测头</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Piston/Cylinder Serial Number</source>
        <translation>活塞/缸体序列号</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>量程</translation>
    </message>
    <message>
        <source>Kn Units</source>
        <translation>Kn 单位</translation>
    </message>
    <message>
        <source>Kn Absolute</source>
        <translation>Kn 绝压</translation>
    </message>
    <message>
        <source>Kn Gauge</source>
        <translation>Kn 表压</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>压力类型</translation>
    </message>
    <message>
        <source>Piston Temperature Coefficient</source>
        <translation>活塞温度系数</translation>
    </message>
    <message>
        <source>P/C Mass Density</source>
        <translation>活塞/缸体质量密度</translation>
    </message>
    <message>
        <source>Distortion Coefficient (λ)</source>
        <translation>形变系数 (λ)</translation>
    </message>
    <message>
        <source>Motor Type</source>
        <translation>电机类型</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>电机限值</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>电机速度</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>当地重力</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Restore
Backup</source>
        <translation>恢复
备份</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>绝压</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>表压</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>有刷</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>无刷</translation>
    </message>
    <message>
        <source>A head with that serial number already exists</source>
        <translation>已存在具有该序列号的测头</translation>
    </message>
    <message>
        <source>Changing the range will reset the linearity for this head.  Proceed?</source>
        <translation>更改量程将重置该测头的线性度。  是否继续?</translation>
    </message>
    <message>
        <source>Save to smart head?</source>
        <translation>保存到智能测头?</translation>
    </message>
    <message>
        <source>Create new head data file?</source>
        <translation>创建新的测头数据文件?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>保存测头数据?</translation>
    </message>
    <message>
        <source>Smart head saved successfully</source>
        <translation>智能测头已成功保存</translation>
    </message>
    <message>
        <source>Error saving to smart head</source>
        <translation>保存到智能测头时出错</translation>
    </message>
    <message>
        <source>Head file created</source>
        <translation>测头文件已创建</translation>
    </message>
    <message>
        <source>Error creating file</source>
        <translation>创建文件时出错</translation>
    </message>
    <message>
        <source>Head data saved successfully</source>
        <translation>测头数据已成功保存</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>保存测头数据时出错</translation>
    </message>
    <message>
        <source>A file with that name already exists.  Overwrite?</source>
        <translation>已存在同名文件。  是否覆盖?</translation>
    </message>
    <message>
        <source>Restore Backup Smart Head?

This will restore all factory data (calibration, Kn values, motor speed, motor limit, accuracy etc.)</source>
        <translation>恢复智能测头备份?

这将恢复所有出厂数据 (校准、Kn 值、电机速度、电机限值、准确度等)</translation>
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
    <name>AppHome</name>
    <message>
        <source>Uncertainty</source>
        <translation>不确定度</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>测头温度</translation>
    </message>
    <message>
        <source>Ambient Temp</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>环境湿度</translation>
    </message>
    <message>
        <source>Ambient Press</source>
        <translation>环境压力</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>残余压力</translation>
    </message>
    <message>
        <source>Alt Units</source>
        <translation>备用单位</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>气体密度</translation>
    </message>
    <message>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>Temp Corr</source>
        <translation>温度修正</translation>
    </message>
    <message>
        <source>Gravity Corr</source>
        <translation>重力修正</translation>
    </message>
    <message>
        <source>Density Corr</source>
        <translation>密度修正</translation>
    </message>
    <message>
        <source>P/C param</source>
        <translation>活塞/缸参数</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>速率</translation>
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
        <translation>距调零时间</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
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
        <translation>主页</translation>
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
        <translation>无法调零
称重传感器忙</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell unstable</source>
        <translation>无法调零
称重传感器不稳定</translation>
    </message>
    <message>
        <source>Unable to zero
Residual pressure too high</source>
        <translation>无法调零
残余压力过高</translation>
    </message>
    <message>
        <source>Unable to span
Load cell busy</source>
        <translation>无法量程校准
称重传感器忙</translation>
    </message>
    <message>
        <source>Unable to span
Load cell unstable</source>
        <translation>无法量程校准
称重传感器不稳定</translation>
    </message>
    <message>
        <source>Warning! Motor not running and load present on load cell.
Continue?</source>
        <translation>警告！电机未运行且称重传感器上有负载。
继续？</translation>
    </message>
    <message>
        <source>Warning! Motor not running.
Continue?</source>
        <translation>警告！电机未运行。
继续？</translation>
    </message>
    <message>
        <source>Warning! Load present on load cell.
Continue?</source>
        <translation>警告！称重传感器上有负载。
继续？</translation>
    </message>
    <message>
        <source>Initializing BiDirectional process</source>
        <translation>正在初始化双向流程</translation>
    </message>
    <message>
        <source>Current Emulation Zero is valid</source>
        <translation>当前仿真零点有效</translation>
    </message>
    <message>
        <source>Pump down vacuum side to between 2 Pa and 20 Pa</source>
        <translation>将真空侧抽至2 Pa到20 Pa之间</translation>
    </message>
    <message>
        <source>Initiate Load Cell Span when vacuum stable</source>
        <translation>真空稳定后启动称重传感器量程校准</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Span to complete</source>
        <translation>等待称重传感器量程校准完成</translation>
    </message>
    <message>
        <source>Initiate Load Cell Zero</source>
        <translation>启动称重传感器调零</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Zero to complete</source>
        <translation>等待称重传感器调零完成</translation>
    </message>
    <message>
        <source>Vent Pressure side to atmosphere</source>
        <translation>将压力侧通大气</translation>
    </message>
    <message>
        <source>Press Emulation Zero button when pressure stable</source>
        <translation>压力稳定后按仿真零点按钮</translation>
    </message>
    <message>
        <source>BiDirectional process success</source>
        <translation>双向流程成功</translation>
    </message>
    <message>
        <source>BiDirectional process failed</source>
        <translation>双向流程失败</translation>
    </message>
    <message>
        <source>BiDirectional process aborted</source>
        <translation>双向流程已中止</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell offline</source>
        <translation>无法调零
称重传感器离线</translation>
    </message>
    <message>
        <source>Unable to zero
Check load cell</source>
        <translation>无法调零
请检查称重传感器</translation>
    </message>
    <message>
        <source>Unable to span
Load cell offline</source>
        <translation>无法量程校准
称重传感器离线</translation>
    </message>
    <message>
        <source>Unable to span
Check load cell</source>
        <translation>无法量程校准
请检查称重传感器</translation>
    </message>
    <message>
        <source>Unable to zero
Pressure must be below:
</source>
        <translation>无法调零
压力必须低于：
</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>绝压</translation>
    </message>
    <message>
        <source>Zero against the barometer?</source>
        <translation>相对气压计调零？</translation>
    </message>
    <message>
        <source>Clear emulated zero?</source>
        <translation>清除仿真零点？</translation>
    </message>
    <message>
        <source>Check head is vented to atmosphere</source>
        <translation>请检查测头已通大气</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>表压</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>双向</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>差压</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>气压计</translation>
    </message>
    <message>
        <source>Please set local gravity before using.  Set value now?</source>
        <translation>使用前请设置当地重力。  现在设置？</translation>
    </message>
    <message>
        <source>NO HEAD SELECTED</source>
        <translation>未选择测头</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>New head installed, would you like to reinitialize loadcell?</source>
        <translation>已安装新测头，是否重新初始化称重传感器？</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>气压计</translation>
    </message>
    <message>
        <source>Head 2 bar absolute</source>
        <translation>测头 2 bar 绝压</translation>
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
        <translation>真空传感器</translation>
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
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>AppLoadCellService</name>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>读数</translation>
    </message>
    <message>
        <source>Turn load cell off</source>
        <translation>关闭称重传感器</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Load Cell</source>
        <translation>称重传感器</translation>
    </message>
    <message>
        <source>  Status:</source>
        <translation>  状态：</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>电机</translation>
    </message>
    <message>
        <source>Lubrication Valves</source>
        <translation>润滑阀</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>测头</translation>
    </message>
    <message>
        <source>Atm</source>
        <translation>大气</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>电机限值：</translation>
    </message>
    <message>
        <source>Peak (mA):</source>
        <translation>峰值 (mA)：</translation>
    </message>
    <message>
        <source>Current (mA):</source>
        <translation>电流 (mA)：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>&lt;value&gt;</source>
        <translation>&lt;值&gt;</translation>
    </message>
    <message>
        <source>Initializing load cell: Step %1 of %2</source>
        <translation>正在初始化称重传感器：第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Load cell online</source>
        <translation>称重传感器在线</translation>
    </message>
    <message>
        <source>Load cell performing zero</source>
        <translation>称重传感器正在调零</translation>
    </message>
    <message>
        <source>Load cell performing span</source>
        <translation>称重传感器正在调量程</translation>
    </message>
    <message>
        <source>Load cell performing tare</source>
        <translation>称重传感器正在去皮</translation>
    </message>
    <message>
        <source>Load cell performing calibration test</source>
        <translation>称重传感器正在进行校准测试</translation>
    </message>
    <message>
        <source>Load cell offline</source>
        <translation>称重传感器离线</translation>
    </message>
    <message>
        <source>Turn load cell on</source>
        <translation>开启称重传感器</translation>
    </message>
    <message>
        <source>Instructions:

1. Connect service panel to control board.
2. Press push button on control board.
3. Turn load cell off.
4. Perform external calibration or service.
5. When complete, disconnect service panel.
6. Turn load cell on.</source>
        <translation>说明：

1. 将维修面板连接到控制板。
2. 按下控制板上的按钮。
3. 关闭称重传感器。
4. 进行外部校准或维修。
5. 完成后断开维修面板。
6. 开启称重传感器。</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Spinning up</source>
        <translation>正在加速</translation>
    </message>
    <message>
        <source>Spinning down</source>
        <translation>正在减速</translation>
    </message>
    <message>
        <source>Error: spinning down, current too high</source>
        <translation>错误：正在减速，电流过高</translation>
    </message>
    <message>
        <source>Sync Error: spinning down, motor out of sync</source>
        <translation>同步错误：正在减速，电机失步</translation>
    </message>
    <message>
        <source>Error: not connected</source>
        <translation>错误：未连接</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>To atmosphere</source>
        <translation>通大气</translation>
    </message>
    <message>
        <source>To head</source>
        <translation>通测头</translation>
    </message>
    <message>
        <source>%1 Valve Def</source>
        <translation>%1 阀 默认</translation>
    </message>
    <message>
        <source>%1 Valve Alt</source>
        <translation>%1 阀 备用</translation>
    </message>
</context>
<context>
    <name>AppMassCal</name>
    <message>
        <source>Mass Calibration</source>
        <translation>质量校准</translation>
    </message>
    <message>
        <source>Restore Factory</source>
        <translation>恢复出厂</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>归零</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*出厂校准*</translation>
    </message>
    <message>
        <source>Reference (kg)</source>
        <translation>参考值 (kg)</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>上行</translation>
    </message>
    <message>
        <source>Downscale</source>
        <translation>下行</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>分段</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>斜率</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>截距</translation>
    </message>
    <message>
        <source>Add a %1kg mass to the stack.  Press button when stable</source>
        <translation>在砝码堆上加一个 %1kg 砝码。  稳定后按按钮</translation>
    </message>
    <message>
        <source>Remove a %1kg mass from the stack.  Press button when stable</source>
        <translation>从砝码堆上取下一个 %1kg 砝码。  稳定后按按钮</translation>
    </message>
    <message>
        <source>Invalid point selected. Aborting calibration</source>
        <translation>所选点无效。校准中止</translation>
    </message>
    <message>
        <source>Data entry complete.</source>
        <translation>数据输入完成。</translation>
    </message>
    <message>
        <source>Press Save</source>
        <translation>请按保存</translation>
    </message>
    <message>
        <source>Update reference values as necessary. Press Next when done</source>
        <translation>如有需要请更新参考值。完成后按下一步</translation>
    </message>
    <message>
        <source>Factory calibration not enabled</source>
        <translation>出厂校准未启用</translation>
    </message>
    <message>
        <source>Calibration screen locked</source>
        <translation>校准界面已锁定</translation>
    </message>
    <message>
        <source>Linearity failed.</source>
        <translation>线性失败。</translation>
    </message>
    <message>
        <source>Linearity save failed.</source>
        <translation>线性保存失败。</translation>
    </message>
    <message>
        <source>Linearity save successful.</source>
        <translation>线性保存成功。</translation>
    </message>
    <message>
        <source>Remove pedestal, then press Initialize</source>
        <translation>取下底座，然后按初始化</translation>
    </message>
    <message>
        <source>Remove weights and pedestal, then press Initialize</source>
        <translation>取下砝码和底座，然后按初始化</translation>
    </message>
    <message>
        <source>Reset all mass calibration?</source>
        <translation>重置全部质量校准？</translation>
    </message>
    <message>
        <source>Restore factory mass calibration?</source>
        <translation>恢复出厂质量校准？</translation>
    </message>
    <message>
        <source>Reset all
mass calibration</source>
        <translation>全部质量校准
已重置</translation>
    </message>
    <message>
        <source>Error resetting factory
mass calibration</source>
        <translation>重置出厂
质量校准出错</translation>
    </message>
    <message>
        <source>Restored factory
mass calibration</source>
        <translation>已恢复出厂
质量校准</translation>
    </message>
    <message>
        <source>Error restoring factory
mass calibration</source>
        <translation>恢复出厂
质量校准出错</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>读数</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>Mass calibration complete</source>
        <translation>质量校准完成</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Initializing load cell</source>
        <translation>正在初始化称重传感器</translation>
    </message>
    <message>
        <source>Error: timed out during initialization</source>
        <translation>错误：初始化超时</translation>
    </message>
    <message>
        <source>Powered off load cell</source>
        <translation>称重传感器已断电</translation>
    </message>
    <message>
        <source>Powering on load cell</source>
        <translation>正在给称重传感器上电</translation>
    </message>
    <message>
        <source>Powered on load cell</source>
        <translation>称重传感器已上电</translation>
    </message>
    <message>
        <source>Initialization complete.</source>
        <translation>初始化完成。</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Loading Internal Weight On Platform</source>
        <translation>正在将内置砝码加载到秤盘</translation>
    </message>
    <message>
        <source>Loadcell exercise complete.

Waiting to Span.</source>
        <translation>称重传感器预压完成。

等待量程校准。</translation>
    </message>
    <message>
        <source>Span complete.

Waiting to Zero.</source>
        <translation>量程校准完成。

等待归零。</translation>
    </message>
    <message>
        <source>Error: timed out during zero process</source>
        <translation>错误：归零过程超时</translation>
    </message>
    <message>
        <source>Zero process failed.  Please try again</source>
        <translation>归零失败。  请重试</translation>
    </message>
    <message>
        <source>Zero complete.

</source>
        <translation>归零完成。

</translation>
    </message>
    <message>
        <source>Update reference values as necessary.  Press next when done</source>
        <translation>如有需要请更新参考值。  完成后按下一步</translation>
    </message>
    <message>
        <source>Perform upscale calibration only?</source>
        <translation>仅执行上行校准？</translation>
    </message>
    <message>
        <source>Remove head and install pedestal.  Then press Initialize.</source>
        <translation>取下测量头并装上底座。  然后按初始化。</translation>
    </message>
    <message>
        <source>Press button in Upscale column when stable</source>
        <translation>稳定后按上行列中的按钮</translation>
    </message>
</context>
<context>
    <name>AppRemote</name>
    <message>
        <source>Command Set</source>
        <translation>命令集</translation>
    </message>
    <message>
        <source>Termination Char</source>
        <translation>终止符</translation>
    </message>
    <message>
        <source>GPIB Address</source>
        <translation>GPIB地址</translation>
    </message>
    <message>
        <source>BAUD</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Serial Format</source>
        <translation>串口格式</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>回显</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>远程设置</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>奇</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>偶</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>AppService</name>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Locked, Press to Enter Password</source>
        <translation>已锁定，按下输入密码</translation>
    </message>
    <message>
        <source>Unlocked, Press to Lock</source>
        <translation>已解锁，按下锁定</translation>
    </message>
    <message>
        <source>Change Calibration Password</source>
        <translation>更改校准密码</translation>
    </message>
    <message>
        <source>Change Service Password</source>
        <translation>更改服务密码</translation>
    </message>
    <message>
        <source>Locked, Press to Unlock</source>
        <translation>已锁定，按下解锁</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>User 1 base units</source>
        <translation>用户1基本单位</translation>
    </message>
    <message>
        <source>User 1 multiplier</source>
        <translation>用户1倍数</translation>
    </message>
    <message>
        <source>User 2 base units</source>
        <translation>用户2基本单位</translation>
    </message>
    <message>
        <source>User 2 multiplier</source>
        <translation>用户2倍数</translation>
    </message>
    <message>
        <source>Barometric Pressure Units</source>
        <translation>大气压单位</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>温度单位</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>AppTouchscreenCalibration</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please press the center of each target</source>
        <translation>请按下每个目标的中心</translation>
    </message>
    <message>
        <source>Touchscreen calibration successful</source>
        <translation>触摸屏校准成功</translation>
    </message>
    <message>
        <source>Touchscreen calibration failed</source>
        <translation>触摸屏校准失败</translation>
    </message>
</context>
<context>
    <name>AppTroubleshoot</name>
    <message>
        <source>Error History</source>
        <translation>错误历史</translation>
    </message>
    <message>
        <source>Remote History</source>
        <translation>远程历史</translation>
    </message>
    <message>
        <source>Troubleshoot</source>
        <translation>故障排除</translation>
    </message>
</context>
<context>
    <name>AppUpgrade</name>
    <message>
        <source>Instrument</source>
        <translation>仪器</translation>
    </message>
    <message>
        <source>GPIB</source>
        <translation>GPIB</translation>
    </message>
    <message>
        <source>Sensor Board</source>
        <translation>传感器板</translation>
    </message>
    <message>
        <source>USB Drive &gt; Head Data</source>
        <translation>USB 驱动器 &gt; 测头数据</translation>
    </message>
    <message>
        <source>Head Data &gt; USB Drive</source>
        <translation>测头数据 &gt; USB 驱动器</translation>
    </message>
    <message>
        <source>Eject USB Drive</source>
        <translation>弹出 USB 驱动器</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Writing to NTFS drives is not supported</source>
        <translation>不支持写入 NTFS 驱动器</translation>
    </message>
    <message>
        <source>Cannot write to USB drive</source>
        <translation>无法写入 USB 驱动器</translation>
    </message>
    <message>
        <source>Copy all files from USB?</source>
        <translation>从 USB 复制所有文件?</translation>
    </message>
    <message>
        <source>Copy all files to USB?</source>
        <translation>复制所有文件到 USB?</translation>
    </message>
    <message>
        <source>Copying head files from instrument to USB.</source>
        <translation>正在将测头文件从仪器复制到 USB。</translation>
    </message>
    <message>
        <source>No USB drive found</source>
        <translation>未找到 USB 驱动器</translation>
    </message>
    <message>
        <source>Copied %1 file(s), %2 failed</source>
        <translation>已复制 %1 个文件,%2 个失败</translation>
    </message>
    <message>
        <source>Successfully copied %1 file(s)</source>
        <translation>已成功复制 %1 个文件</translation>
    </message>
    <message>
        <source>No files to copy</source>
        <translation>没有要复制的文件</translation>
    </message>
    <message>
        <source>Copying head files from USB to instrument.</source>
        <translation>正在将测头文件从 USB 复制到仪器。</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>请解锁校准以从 USB 复制测头文件</translation>
    </message>
    <message>
        <source>Unable to copy head files from USB.  Maximum allowed is %1</source>
        <translation>无法从 USB 复制测头文件。  最多允许 %1 个</translation>
    </message>
    <message>
        <source>No free head slot: copied %1 file(s)</source>
        <translation>没有空闲的测头位置:已复制 %1 个文件</translation>
    </message>
    <message>
        <source>No valid head data files found</source>
        <translation>未找到有效的测头数据文件</translation>
    </message>
    <message>
        <source>Ejecting USB drive</source>
        <translation>正在弹出 USB 驱动器</translation>
    </message>
    <message>
        <source>Unable to eject USB drive</source>
        <translation>无法弹出 USB 驱动器</translation>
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
    <name>InputAsFoundLive</name>
    <message>
        <source>Select As Found/Live</source>
        <translation>选择原始/实时</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>原始状态</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>实时</translation>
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
    <name>InputBaud</name>
    <message>
        <source>BAUD Rate</source>
        <translation>波特率</translation>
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
    <name>InputCommandSet</name>
    <message>
        <source>Select Command Set</source>
        <translation>选择命令集</translation>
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
        <translation>配置</translation>
    </message>
    <message>
        <source>Configuration 1</source>
        <translation>配置 1</translation>
    </message>
    <message>
        <source>Configuration 2</source>
        <translation>配置 2</translation>
    </message>
    <message>
        <source>Configuration 3</source>
        <translation>配置 3</translation>
    </message>
    <message>
        <source>Configuration 4</source>
        <translation>配置 4</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>InputDevice</name>
    <message>
        <source>Head</source>
        <translation>测头</translation>
    </message>
    <message>
        <source>Head Temp Probe</source>
        <translation>测头温度探头</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>环境压力</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>环境温度</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>相对湿度</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>气压计</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>真空传感器</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>选择设备</translation>
    </message>
</context>
<context>
    <name>InputDhcp</name>
    <message>
        <source>Select DHCP</source>
        <translation>选择 DHCP</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>InputDirection</name>
    <message>
        <source>Select Cal Direction</source>
        <translation>选择校准方向</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>升压</translation>
    </message>
    <message>
        <source>Upscale/Downscale</source>
        <translation>升压/降压</translation>
    </message>
</context>
<context>
    <name>InputEcho</name>
    <message>
        <source>Select Echo</source>
        <translation>选择回显</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>InputFiles</name>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Copying head data file to USB.</source>
        <translation>正在将测头数据文件复制到 USB。</translation>
    </message>
    <message>
        <source>Successfully copied one file to USB</source>
        <translation>已成功将一个文件复制到 USB</translation>
    </message>
    <message>
        <source>Error: unable to copy file to USB</source>
        <translation>错误:无法将文件复制到 USB</translation>
    </message>
    <message>
        <source>Copying head data file from USB.</source>
        <translation>正在从 USB 复制测头数据文件。</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>请解锁校准以从 USB 复制测头文件</translation>
    </message>
    <message>
        <source>Error: head file version not recognized. File not copied</source>
        <translation>错误:无法识别测头文件版本。文件未复制</translation>
    </message>
    <message>
        <source>Error: invalid file selected. File not copied from USB</source>
        <translation>错误:所选文件无效。文件未从 USB 复制</translation>
    </message>
    <message>
        <source>Successfully copied one file from USB</source>
        <translation>已成功从 USB 复制一个文件</translation>
    </message>
    <message>
        <source>Error: unable to copy file from USB</source>
        <translation>错误:无法从 USB 复制文件</translation>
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
    <name>InputKnUnits</name>
    <message>
        <source>Select Units</source>
        <translation>选择单位</translation>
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
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>InputMassUnits</name>
    <message>
        <source>Kilograms</source>
        <translation>千克</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>克</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>磅</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>盎司</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Select Mass Units</source>
        <translation>选择质量单位</translation>
    </message>
</context>
<context>
    <name>InputMenu</name>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Warning! Changes will be lost.

Continue?</source>
        <translation>警告！更改将会丢失。

是否继续？</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>警告！线性度更改将会丢失。

是否继续？</translation>
    </message>
    <message>
        <source>Restart load cell?</source>
        <translation>重新启动称重传感器？</translation>
    </message>
    <message>
        <source>Perform touchscreen calibration?</source>
        <translation>执行触摸屏校准？</translation>
    </message>
</context>
<context>
    <name>InputModel</name>
    <message>
        <source>Select Model</source>
        <translation>选择型号</translation>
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
        <translation>选择电机方向</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>顺时针</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>逆时针</translation>
    </message>
</context>
<context>
    <name>InputMotorType</name>
    <message>
        <source>Select Motor Type</source>
        <translation>选择电机类型</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>有刷</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>无刷</translation>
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
    <name>InputOption</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>InputPressureType</name>
    <message>
        <source>Select Pressure Type</source>
        <translation>选择压力类型</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>绝压</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>表压</translation>
    </message>
    <message>
        <source>Bi Directional</source>
        <translation>双向</translation>
    </message>
</context>
<context>
    <name>InputRateUnits</name>
    <message>
        <source>Select Units</source>
        <translation>选择单位</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3小时</translation>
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
    <name>InputSerialFormat</name>
    <message>
        <source>Select Serial Format</source>
        <translation>选择串口格式</translation>
    </message>
    <message>
        <source>8 Data Bits</source>
        <translation>8 位数据位</translation>
    </message>
    <message>
        <source>7 Data Bits</source>
        <translation>7 位数据位</translation>
    </message>
    <message>
        <source>2 Stop Bits</source>
        <translation>2 位停止位</translation>
    </message>
    <message>
        <source>1 Stop Bit</source>
        <translation>1 位停止位</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>无校验</translation>
    </message>
    <message>
        <source>Even Parity</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Odd Parity</source>
        <translation>奇校验</translation>
    </message>
</context>
<context>
    <name>InputTempUnits</name>
    <message>
        <source>Select Units</source>
        <translation>选择单位</translation>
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
        <translation>选择终止符</translation>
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
        <translation>m 海水</translation>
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
        <translation>达因/cm²</translation>
    </message>
    <message>
        <source>grams/cm²</source>
        <translation>克/cm²</translation>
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
        <translation>用户 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>用户 2</translation>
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
        <translation>in 海水</translation>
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
        <translation>ft 海水</translation>
    </message>
    <message>
        <source>% Full Scale</source>
        <translation>% 满量程</translation>
    </message>
    <message>
        <source>Select Units</source>
        <translation>选择单位</translation>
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
    <message>
        <source>File: </source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>has an invalid checksum</source>
        <translation>校验和无效</translation>
    </message>
    <message>
        <source>has invalid contents</source>
        <translation>内容无效</translation>
    </message>
    <message>
        <source>has an unrecognized version</source>
        <translation>版本无法识别</translation>
    </message>
    <message>
        <source>doesn&apos;t have a problem</source>
        <translation>没有问题</translation>
    </message>
    <message>
        <source>Would you like to delete it?</source>
        <translation>是否删除？</translation>
    </message>
    <message>
        <source> head files are out of sync.
</source>
        <translation> 测头文件不同步。
</translation>
    </message>
    <message>
        <source>Left is a smarthead.
</source>
        <translation>左侧为智能测头。
</translation>
    </message>
    <message>
        <source>Right is a smarthead.
</source>
        <translation>右侧为智能测头。
</translation>
    </message>
    <message>
        <source>Right is a USB file.
</source>
        <translation>右侧为 USB 文件。
</translation>
    </message>
    <message>
        <source>
Which copy to keep?

</source>
        <translation>
保留哪个副本？

</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 以及另外 </translation>
    </message>
    <message>
        <source> more ...
</source>
        <translation> 项 ...
</translation>
    </message>
    <message>
        <source>Sync successful
</source>
        <translation>同步成功
</translation>
    </message>
    <message>
        <source>Sync failed
</source>
        <translation>同步失败
</translation>
    </message>
    <message>
        <source>Please select a head before starting the motor.</source>
        <translation>启动电机前请先选择测头。</translation>
    </message>
    <message>
        <source>Verifying Smart Head</source>
        <translation>正在校验智能测头</translation>
    </message>
    <message>
        <source>Smart head initialization</source>
        <translation>智能测头初始化</translation>
    </message>
    <message>
        <source>Smart head initialization
Stopping motor</source>
        <translation>智能测头初始化
正在停止电机</translation>
    </message>
    <message>
        <source>Reading from Smart Head</source>
        <translation>正在读取智能测头</translation>
    </message>
    <message>
        <source>Reading Smart Head Backup</source>
        <translation>正在读取智能测头备份</translation>
    </message>
    <message>
        <source>Timeout while reading from Smart Head</source>
        <translation>读取智能测头超时</translation>
    </message>
    <message>
        <source>Finished verifying Smart Head</source>
        <translation>智能测头校验完成</translation>
    </message>
    <message>
        <source>Finished reading from Smart Head</source>
        <translation>智能测头读取完成</translation>
    </message>
    <message>
        <source>Verifying from Smart Head Failed</source>
        <translation>智能测头校验失败</translation>
    </message>
    <message>
        <source>Reading from Smart Head Failed</source>
        <translation>智能测头读取失败</translation>
    </message>
    <message>
        <source>Restoring last good data to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>正在将最后的有效数据恢复到智能测头。

请勿断开智能测头或电源。</translation>
    </message>
    <message>
        <source>Writing to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>正在写入智能测头。

请勿断开智能测头或电源。</translation>
    </message>
    <message>
        <source>Error while writing to Smart Head. Plug smart head back in and press OK.</source>
        <translation>写入智能测头时出错。请重新插入智能测头并按 OK。</translation>
    </message>
    <message>
        <source>Writing to Smart Head complete</source>
        <translation>智能测头写入完成</translation>
    </message>
    <message>
        <source>Zero not performed.</source>
        <translation>未执行调零。</translation>
    </message>
    <message>
        <source>Zero upper limit exceeded.</source>
        <translation>超出调零上限。</translation>
    </message>
    <message>
        <source>Zero lower limit exceeded.</source>
        <translation>超出调零下限。</translation>
    </message>
    <message>
        <source>Zero process timeout.</source>
        <translation>调零超时。</translation>
    </message>
    <message>
        <source>Zero failed. Loadcell error.</source>
        <translation>调零失败。称重传感器错误。</translation>
    </message>
    <message>
        <source>Span process not started.</source>
        <translation>量程校准未启动。</translation>
    </message>
    <message>
        <source>Span process error.</source>
        <translation>量程校准错误。</translation>
    </message>
    <message>
        <source>Span process aborted.</source>
        <translation>量程校准已中止。</translation>
    </message>
    <message>
        <source>Span process timeout.</source>
        <translation>量程校准超时。</translation>
    </message>
    <message>
        <source>Span failed. Loadcell error.</source>
        <translation>量程校准失败。称重传感器错误。</translation>
    </message>
    <message>
        <source>Tare not performed.</source>
        <translation>未执行去皮。</translation>
    </message>
    <message>
        <source>Tare upper limit exceeded.</source>
        <translation>超出去皮上限。</translation>
    </message>
    <message>
        <source>Tare lower limit exceeded.</source>
        <translation>超出去皮下限。</translation>
    </message>
    <message>
        <source>Tare process timeout.</source>
        <translation>去皮超时。</translation>
    </message>
    <message>
        <source>Tare failed. Loadcell error.</source>
        <translation>去皮失败。称重传感器错误。</translation>
    </message>
    <message>
        <source>Cal Test not performed.</source>
        <translation>未执行校准测试。</translation>
    </message>
    <message>
        <source>Cal Test not possible.</source>
        <translation>无法进行校准测试。</translation>
    </message>
    <message>
        <source>Cal Test aborted.</source>
        <translation>校准测试已中止。</translation>
    </message>
    <message>
        <source>Cal Test process timeout.</source>
        <translation>校准测试超时。</translation>
    </message>
    <message>
        <source>Cal Test failed. Loadcell error.</source>
        <translation>校准测试失败。称重传感器错误。</translation>
    </message>
    <message>
        <source>Exercise process not started.</source>
        <translation>练习未启动。</translation>
    </message>
    <message>
        <source>Exercise process timeout.</source>
        <translation>练习超时。</translation>
    </message>
    <message>
        <source>Exercise process error.</source>
        <translation>练习错误。</translation>
    </message>
    <message>
        <source>Exercise failed. Loadcell error.</source>
        <translation>练习失败。称重传感器错误。</translation>
    </message>
    <message>
        <source>Zero process started.</source>
        <translation>调零已开始。</translation>
    </message>
    <message>
        <source>Zero process successful.</source>
        <translation>调零成功。</translation>
    </message>
    <message>
        <source>Zero process failed.</source>
        <translation>调零失败。</translation>
    </message>
    <message>
        <source>Span process started.</source>
        <translation>量程校准已开始。</translation>
    </message>
    <message>
        <source>Please stack weight :</source>
        <translation>请放置砝码 :</translation>
    </message>
    <message>
        <source>Span process successful.</source>
        <translation>量程校准成功。</translation>
    </message>
    <message>
        <source>Span process failed.</source>
        <translation>量程校准失败。</translation>
    </message>
    <message>
        <source>Exercise Load Cell process started.</source>
        <translation>称重传感器练习已开始。</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Tare process started.</source>
        <translation>去皮已开始。</translation>
    </message>
    <message>
        <source>Tare process successful.</source>
        <translation>去皮成功。</translation>
    </message>
    <message>
        <source>Tare process failed.</source>
        <translation>去皮失败。</translation>
    </message>
    <message>
        <source>Cal Test process started.</source>
        <translation>校准测试已开始。</translation>
    </message>
    <message>
        <source>Cal Test process successful.</source>
        <translation>校准测试成功。</translation>
    </message>
    <message>
        <source>Cal Test process failed.</source>
        <translation>校准测试失败。</translation>
    </message>
</context>
</TS>
