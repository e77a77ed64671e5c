<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AppData</name>
    <message>
        <source>Pressure</source>
        <translation>圧力</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>質量</translation>
    </message>
    <message>
        <source>EMM Baro</source>
        <translation>EMM 気圧</translation>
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
        <translation>ヘッド温度</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>残留圧力</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>ガス密度</translation>
    </message>
    <message>
        <source>Distortion Corr.</source>
        <translation>変形補正</translation>
    </message>
    <message>
        <source>Gravity Corr.</source>
        <translation>重力補正</translation>
    </message>
    <message>
        <source>Temp Corr.</source>
        <translation>温度補正</translation>
    </message>
    <message>
        <source>Density Corr.</source>
        <translation>密度補正</translation>
    </message>
    <message>
        <source>Kn</source>
        <translation>Kn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
</context>
<context>
    <name>AppHead</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Head Settings</source>
        <translation>ヘッド設定</translation>
    </message>
    <message>
        <source>Selected Head</source>
        <translation>選択中のヘッド</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Piston/Cylinder Serial Number</source>
        <translation>ピストン/シリンダのシリアル番号</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>レンジ</translation>
    </message>
    <message>
        <source>Kn Units</source>
        <translation>Knの単位</translation>
    </message>
    <message>
        <source>Kn Absolute</source>
        <translation>Kn 絶対圧</translation>
    </message>
    <message>
        <source>Kn Gauge</source>
        <translation>Kn ゲージ圧</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>圧力の種類</translation>
    </message>
    <message>
        <source>Piston Temperature Coefficient</source>
        <translation>ピストンの温度係数</translation>
    </message>
    <message>
        <source>P/C Mass Density</source>
        <translation>P/C の質量密度</translation>
    </message>
    <message>
        <source>Distortion Coefficient (λ)</source>
        <translation>変形係数 (λ)</translation>
    </message>
    <message>
        <source>Motor Type</source>
        <translation>モーターの種類</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>モーター制限</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>モーター速度</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>現地の重力</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Restore
Backup</source>
        <translation>バックアップ
を復元</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>絶対圧</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>ゲージ圧</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>ブラシ付き</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>ブラシレス</translation>
    </message>
    <message>
        <source>A head with that serial number already exists</source>
        <translation>このシリアル番号のヘッドは既にあります</translation>
    </message>
    <message>
        <source>Changing the range will reset the linearity for this head.  Proceed?</source>
        <translation>レンジを変更すると、このヘッドの直線性がリセットされます。  続行しますか?</translation>
    </message>
    <message>
        <source>Save to smart head?</source>
        <translation>スマートヘッドに保存しますか?</translation>
    </message>
    <message>
        <source>Create new head data file?</source>
        <translation>新しいヘッドデータファイルを作成しますか?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>ヘッドデータを保存しますか?</translation>
    </message>
    <message>
        <source>Smart head saved successfully</source>
        <translation>スマートヘッドを保存しました</translation>
    </message>
    <message>
        <source>Error saving to smart head</source>
        <translation>スマートヘッドへの保存エラー</translation>
    </message>
    <message>
        <source>Head file created</source>
        <translation>ヘッドファイルを作成しました</translation>
    </message>
    <message>
        <source>Error creating file</source>
        <translation>ファイル作成エラー</translation>
    </message>
    <message>
        <source>Head data saved successfully</source>
        <translation>ヘッドデータを保存しました</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>ヘッドデータの保存エラー</translation>
    </message>
    <message>
        <source>A file with that name already exists.  Overwrite?</source>
        <translation>同じ名前のファイルが既にあります。  上書きしますか?</translation>
    </message>
    <message>
        <source>Restore Backup Smart Head?

This will restore all factory data (calibration, Kn values, motor speed, motor limit, accuracy etc.)</source>
        <translation>スマートヘッドのバックアップを復元しますか?

工場出荷時のデータ (校正、Kn 値、モーター速度、モーター制限、精度など) がすべて復元されます</translation>
    </message>
</context>
<context>
    <name>AppHeadData</name>
    <message>
        <source>Head:</source>
        <translation>ヘッド:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>タイプ:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>P/C S/N:</source>
        <translation>P/C S/N:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>レンジ:</translation>
    </message>
    <message>
        <source>Kn Units:</source>
        <translation>Kn 単位:</translation>
    </message>
    <message>
        <source>Kn Absolute:</source>
        <translation>Kn 絶対:</translation>
    </message>
    <message>
        <source>Kn Gauge:</source>
        <translation>Kn ゲージ:</translation>
    </message>
    <message>
        <source>λ:</source>
        <translation>λ:</translation>
    </message>
    <message>
        <source>TC:</source>
        <translation>TC:</translation>
    </message>
    <message>
        <source>ρ:</source>
        <translation>ρ:</translation>
    </message>
    <message>
        <source>Motor Type:</source>
        <translation>モータータイプ:</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>モーター制限:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>精度:</translation>
    </message>
    <message>
        <source>Pressure Type:</source>
        <translation>圧力タイプ:</translation>
    </message>
    <message>
        <source>Head Information</source>
        <translation>ヘッド情報</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>ヘッド</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>モーター制限</translation>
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
        <translation>ヘッドデータの保存エラー</translation>
    </message>
    <message>
        <source>Please Note:

Head and base must be calibrated as a matched pair for the &quot;Premium&quot; uncertainty to be valid. Uncertainty set to &quot;Standard&quot; level.</source>
        <translation>注意:

&quot;Premium&quot; 不確かさを有効にするには、ヘッドとベースをペアで校正する必要があります。不確かさは &quot;Standard&quot; レベルに設定されました。</translation>
    </message>
</context>
<context>
    <name>AppInstallerProgress</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>AppService</name>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Locked, Press to Enter Password</source>
        <translation>ロック中、押してパスワードを入力</translation>
    </message>
    <message>
        <source>Unlocked, Press to Lock</source>
        <translation>ロック解除中、押してロック</translation>
    </message>
    <message>
        <source>Change Calibration Password</source>
        <translation>校正パスワードの変更</translation>
    </message>
    <message>
        <source>Change Service Password</source>
        <translation>サービスパスワードの変更</translation>
    </message>
    <message>
        <source>Locked, Press to Unlock</source>
        <translation>ロック中、押してロック解除</translation>
    </message>
</context>
<context>
    <name>AppreferenceLevel</name>
    <message>
        <source>Reference Level</source>
        <translation>基準レベル</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Gas Temperature</source>
        <translation>ガス温度</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>現地重力</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>ガス密度</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>窒素</translation>
    </message>
    <message>
        <source>Dry Air</source>
        <translation>乾燥空気</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>ヤード・ポンド</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>メートル</translation>
    </message>
</context>
<context>
    <name>InputAuxiliary</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>ピーク</translation>
    </message>
    <message>
        <source>Secondary Units</source>
        <translation>第2単位</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>ヘッド温度</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>周囲湿度</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>周囲圧力</translation>
    </message>
    <message>
        <source>Residual Pressure</source>
        <translation>残留圧力</translation>
    </message>
    <message>
        <source>Uncertainty</source>
        <translation>不確かさ</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>質量</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>Head Linearity</source>
        <translation>ヘッド直線性</translation>
    </message>
    <message>
        <source>Time since zero</source>
        <translation>ゼロ後の時間</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>変化率</translation>
    </message>
    <message>
        <source>Auxiliary Display</source>
        <translation>補助表示</translation>
    </message>
</context>
<context>
    <name>InputBaud</name>
    <message>
        <source>BAUD Rate</source>
        <translation>ボーレート</translation>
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
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>InputBrightness</name>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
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
        <translation>コマンドセットを選択</translation>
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
        <translation>DHCPを選択</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>InputEcho</name>
    <message>
        <source>Select Echo</source>
        <translation>エコーを選択</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>InputFilter</name>
    <message>
        <source>Select Filter</source>
        <translation>フィルタを選択</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>InputHead</name>
    <message>
        <source>Select Head</source>
        <translation>ヘッド選択</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Warning! Invalid head selected. Unable to load.</source>
        <translation>警告! 無効なヘッドが選択されました。読み込めません。</translation>
    </message>
    <message>
        <source>Gauge head selection not allowed when base is under vacuum.</source>
        <translation>ベースが真空中のときはゲージヘッドを選択できません。</translation>
    </message>
    <message>
        <source>Warning! Absolute head not compatible with gauge base.

Continue?</source>
        <translation>警告! 絶対圧ヘッドはゲージベースと互換性がありません。

続行しますか?</translation>
    </message>
    <message>
        <source>Delete this head data file?</source>
        <translation>このヘッドデータファイルを削除しますか?</translation>
    </message>
    <message>
        <source>Error deleting file</source>
        <translation>ファイル削除エラー</translation>
    </message>
    <message>
        <source>Head file deleted</source>
        <translation>ヘッドファイルを削除しました</translation>
    </message>
</context>
<context>
    <name>InputInformation</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>InputKeyboard</name>
    <message>
        <source>Enter Value</source>
        <translation>値を入力</translation>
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
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>InputMassUnits</name>
    <message>
        <source>Kilograms</source>
        <translation>キログラム</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>グラム</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>ポンド</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>オンス</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>カウント</translation>
    </message>
    <message>
        <source>Select Mass Units</source>
        <translation>質量単位を選択</translation>
    </message>
</context>
<context>
    <name>InputNag</name>
    <message>
        <source>Do not show this again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
        <translation>分解能を選択</translation>
    </message>
    <message>
        <source>8 Digits</source>
        <translation>8 桁</translation>
    </message>
    <message>
        <source>7 Digits</source>
        <translation>7 桁</translation>
    </message>
    <message>
        <source>6 Digits</source>
        <translation>6 桁</translation>
    </message>
    <message>
        <source>5 Digits</source>
        <translation>5 桁</translation>
    </message>
</context>
<context>
    <name>InputSerialFormat</name>
    <message>
        <source>Select Serial Format</source>
        <translation>シリアル形式を選択</translation>
    </message>
    <message>
        <source>8 Data Bits</source>
        <translation>データ 8 ビット</translation>
    </message>
    <message>
        <source>7 Data Bits</source>
        <translation>データ 7 ビット</translation>
    </message>
    <message>
        <source>2 Stop Bits</source>
        <translation>ストップ 2 ビット</translation>
    </message>
    <message>
        <source>1 Stop Bit</source>
        <translation>ストップ 1 ビット</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>パリティなし</translation>
    </message>
    <message>
        <source>Even Parity</source>
        <translation>偶数パリティ</translation>
    </message>
    <message>
        <source>Odd Parity</source>
        <translation>奇数パリティ</translation>
    </message>
</context>
<context>
    <name>InputTerminationChar</name>
    <message>
        <source>Select Termination</source>
        <translation>終端を選択</translation>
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
        <translation>dyn/cm²</translation>
    </message>
    <message>
        <source>grams/cm²</source>
        <translation>g/cm²</translation>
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
        <translation>ユーザー 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>ユーザー 2</translation>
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
        <translation>% フルスケール</translation>
    </message>
    <message>
        <source>Select Units</source>
        <translation>単位を選択</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>ヤード・ポンド法</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>メートル法</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sending load cell initial query</source>
        <translation>ロードセルに初期問い合わせを送信中</translation>
    </message>
    <message>
        <source>Waiting for load cell response</source>
        <translation>ロードセルの応答を待っています</translation>
    </message>
    <message>
        <source>Sending id query</source>
        <translation>ID問い合わせを送信中</translation>
    </message>
    <message>
        <source>Waiting for id response</source>
        <translation>ID応答を待っています</translation>
    </message>
    <message>
        <source>Load cell not found</source>
        <translation>ロードセルが見つかりません</translation>
    </message>
    <message>
        <source>Setting mode</source>
        <translation>モードを設定中</translation>
    </message>
    <message>
        <source>Reading mode</source>
        <translation>モードを読み取り中</translation>
    </message>
    <message>
        <source>Setting zero</source>
        <translation>ゼロを設定中</translation>
    </message>
    <message>
        <source>Waiting zero response</source>
        <translation>ゼロ応答を待っています</translation>
    </message>
    <message>
        <source>Writing parameters</source>
        <translation>パラメータを書き込み中</translation>
    </message>
    <message>
        <source>Setting units</source>
        <translation>単位を設定中</translation>
    </message>
    <message>
        <source>Reading units response</source>
        <translation>単位応答を読み取り中</translation>
    </message>
    <message>
        <source>Configuring internal calibration</source>
        <translation>内部校正を設定中</translation>
    </message>
    <message>
        <source>Waiting internal calibration response</source>
        <translation>内部校正の応答を待っています</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Defaults loaded successfully</source>
        <translation>デフォルト値を読み込みました</translation>
    </message>
    <message>
        <source>Configuration 1 saved successfully</source>
        <translation>設定 1 を保存しました</translation>
    </message>
    <message>
        <source>Configuration 2 saved successfully</source>
        <translation>設定 2 を保存しました</translation>
    </message>
    <message>
        <source>Configuration 3 saved successfully</source>
        <translation>設定 3 を保存しました</translation>
    </message>
    <message>
        <source>Configuration 4 saved successfully</source>
        <translation>設定 4 を保存しました</translation>
    </message>
    <message>
        <source>Configuration 1 loaded successfully</source>
        <translation>設定 1 を読み込みました</translation>
    </message>
    <message>
        <source>Configuration 2 loaded successfully</source>
        <translation>設定 2 を読み込みました</translation>
    </message>
    <message>
        <source>Configuration 3 loaded successfully</source>
        <translation>設定 3 を読み込みました</translation>
    </message>
    <message>
        <source>Configuration 4 loaded successfully</source>
        <translation>設定 4 を読み込みました</translation>
    </message>
    <message>
        <source>Nonvolatile backup success</source>
        <translation>不揮発性メモリのバックアップに成功しました</translation>
    </message>
    <message>
        <source>Nonvolatile restore success</source>
        <translation>不揮発性メモリの復元に成功しました</translation>
    </message>
    <message>
        <source>Sanitize success. Please reboot the instrument</source>
        <translation>消去に成功しました。装置を再起動してください</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>ファイル: </translation>
    </message>
    <message>
        <source>has an invalid checksum</source>
        <translation>のチェックサムが無効です</translation>
    </message>
    <message>
        <source>has invalid contents</source>
        <translation>の内容が無効です</translation>
    </message>
    <message>
        <source>has an unrecognized version</source>
        <translation>のバージョンが認識できません</translation>
    </message>
    <message>
        <source>doesn&apos;t have a problem</source>
        <translation>に問題はありません</translation>
    </message>
    <message>
        <source>Would you like to delete it?</source>
        <translation>削除しますか?</translation>
    </message>
    <message>
        <source> head files are out of sync.
</source>
        <translation> ヘッドファイルが一致していません。
</translation>
    </message>
    <message>
        <source>Left is a smarthead.
</source>
        <translation>左はスマートヘッドです。
</translation>
    </message>
    <message>
        <source>Right is a smarthead.
</source>
        <translation>右はスマートヘッドです。
</translation>
    </message>
    <message>
        <source>Right is a USB file.
</source>
        <translation>右はUSBファイルです。
</translation>
    </message>
    <message>
        <source>
Which copy to keep?

</source>
        <translation>
どちらのコピーを残しますか?

</translation>
    </message>
    <message>
        <source> and </source>
        <translation> 他 </translation>
    </message>
    <message>
        <source> more ...
</source>
        <translation> 件 ...
</translation>
    </message>
    <message>
        <source>Sync successful
</source>
        <translation>同期しました
</translation>
    </message>
    <message>
        <source>Sync failed
</source>
        <translation>同期に失敗しました
</translation>
    </message>
    <message>
        <source>Please select a head before starting the motor.</source>
        <translation>モーターを始動する前にヘッドを選択してください。</translation>
    </message>
    <message>
        <source>Verifying Smart Head</source>
        <translation>スマートヘッドを検証中</translation>
    </message>
    <message>
        <source>Smart head initialization</source>
        <translation>スマートヘッドの初期化</translation>
    </message>
    <message>
        <source>Smart head initialization
Stopping motor</source>
        <translation>スマートヘッドの初期化
モーター停止中</translation>
    </message>
    <message>
        <source>Reading from Smart Head</source>
        <translation>スマートヘッドから読み込み中</translation>
    </message>
    <message>
        <source>Reading Smart Head Backup</source>
        <translation>スマートヘッドのバックアップを読み込み中</translation>
    </message>
    <message>
        <source>Timeout while reading from Smart Head</source>
        <translation>スマートヘッドの読み込みがタイムアウトしました</translation>
    </message>
    <message>
        <source>Finished verifying Smart Head</source>
        <translation>スマートヘッドの検証が完了しました</translation>
    </message>
    <message>
        <source>Finished reading from Smart Head</source>
        <translation>スマートヘッドの読み込みが完了しました</translation>
    </message>
    <message>
        <source>Verifying from Smart Head Failed</source>
        <translation>スマートヘッドの検証に失敗しました</translation>
    </message>
    <message>
        <source>Reading from Smart Head Failed</source>
        <translation>スマートヘッドの読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Restoring last good data to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>最後の正常なデータをスマートヘッドに復元中です。

スマートヘッドを外したり、電源を切ったりしないでください。</translation>
    </message>
    <message>
        <source>Writing to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>スマートヘッドに書き込み中です。

スマートヘッドを外したり、電源を切ったりしないでください。</translation>
    </message>
    <message>
        <source>Error while writing to Smart Head. Plug smart head back in and press OK.</source>
        <translation>スマートヘッドへの書き込みエラーです。スマートヘッドを差し直して OK を押してください。</translation>
    </message>
    <message>
        <source>Writing to Smart Head complete</source>
        <translation>スマートヘッドへの書き込みが完了しました</translation>
    </message>
</context>
</TS>
