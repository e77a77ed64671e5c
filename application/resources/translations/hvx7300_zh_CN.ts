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
    <name>AppInstallerProgress</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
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
</context>
</TS>
