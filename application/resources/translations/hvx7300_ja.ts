<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AppCalData</name>
    <message>
        <source>Cal Data</source>
        <translation>校正データ</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>デバイス選択</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>圧力タイプ</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Piston Cylinder Serial Number</source>
        <translation>ピストンシリンダのシリアル番号</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>ゼロ</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>スパン</translation>
    </message>
    <message>
        <source>Date of Cal</source>
        <translation>校正日</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>証明書</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>工場校正に戻す</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>ヘッド温度</translation>
    </message>
    <message>
        <source>No Probe Found</source>
        <translation>プローブが見つかりません</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>周囲圧力</translation>
    </message>
    <message>
        <source>No Sensor Found</source>
        <translation>センサーが見つかりません</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>相対湿度</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>気圧計</translation>
    </message>
    <message>
        <source>No Barometer Found</source>
        <translation>気圧計が見つかりません</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>真空センサー</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>ゲージ</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>絶対</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>日付なし</translation>
    </message>
    <message>
        <source>No Head Selected</source>
        <translation>ヘッドが選択されていません</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>工場校正に戻しますか?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>ヘッドデータを保存しますか?</translation>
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
        <source>Error restoring factory calibration</source>
        <translation>工場校正の復元エラー</translation>
    </message>
</context>
<context>
    <name>AppCalibrate</name>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*工場校正*</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>ヘッド</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>ヘッド温度</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>周囲圧力</translation>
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
        <source>Barometer</source>
        <translation>気圧計</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>真空センサ</translation>
    </message>
    <message>
        <source>One Point Cal</source>
        <translation>1点校正</translation>
    </message>
    <message>
        <source>Two Point Cal</source>
        <translation>2点校正</translation>
    </message>
    <message>
        <source>Linearization</source>
        <translation>直線化</translation>
    </message>
    <message>
        <source>As Found / Live</source>
        <translation>現状 / ライブ</translation>
    </message>
    <message>
        <source>Number of Points</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Reference Direction</source>
        <translation>基準の方向</translation>
    </message>
    <message>
        <source>Reading Direction</source>
        <translation>読み値の方向</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>圧力タイプ</translation>
    </message>
    <message>
        <source>Clear Existing Linearity</source>
        <translation>既存の直線性を消去</translation>
    </message>
    <message>
        <source>Restore Factory Linearity</source>
        <translation>工場出荷時の直線性に戻す</translation>
    </message>
    <message>
        <source> ↑Reference</source>
        <translation> ↑基準</translation>
    </message>
    <message>
        <source> ↑Reading</source>
        <translation> ↑読み値</translation>
    </message>
    <message>
        <source> ↓Reference</source>
        <translation> ↓基準</translation>
    </message>
    <message>
        <source> ↓Reading</source>
        <translation> ↓読み値</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>区間</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>傾き</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>切片</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>読み値</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>工場校正に戻す</translation>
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
        <translation>ゲージ</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>絶対</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>双方向</translation>
    </message>
    <message>
        <source>Linearization not allowed in emulation mode</source>
        <translation>エミュレーションモードでは直線化できません</translation>
    </message>
    <message>
        <source>Reference should be vented for gauge linearization</source>
        <translation>ゲージ直線化では基準を大気開放してください</translation>
    </message>
    <message>
        <source>Reference should be pumped down for absolute linearization</source>
        <translation>絶対直線化では基準を真空引きしてください</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>警告！直線性の変更は失われます。

続行しますか？</translation>
    </message>
    <message>
        <source>Please set local gravity before calibrating.  Set value now?</source>
        <translation>校正の前に現地重力を設定してください。  今すぐ設定しますか？</translation>
    </message>
    <message>
        <source>Upscale/Downscale</source>
        <translation>上昇/下降</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>上昇</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>現状</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>デバイスを選択</translation>
    </message>
    <message>
        <source>One point cal successful</source>
        <translation>1点校正に成功しました</translation>
    </message>
    <message>
        <source>One point cal failed</source>
        <translation>1点校正に失敗しました</translation>
    </message>
    <message>
        <source>Cal Error: Data entry incomplete</source>
        <translation>校正エラー：データ入力が不完全です</translation>
    </message>
    <message>
        <source>Two point calibration successful</source>
        <translation>2点校正に成功しました</translation>
    </message>
    <message>
        <source>Two point calibration could not be saved</source>
        <translation>2点校正を保存できませんでした</translation>
    </message>
    <message>
        <source>Restore factory zero?</source>
        <translation>工場出荷時のゼロに戻しますか？</translation>
    </message>
    <message>
        <source>Restore factory zero and span?</source>
        <translation>工場出荷時のゼロとスパンに戻しますか？</translation>
    </message>
    <message>
        <source>Error restoring
factory calibration</source>
        <translation>工場校正の
復元エラー</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>相対湿度</translation>
    </message>
    <message>
        <source>: One Point</source>
        <translation>：1点</translation>
    </message>
    <message>
        <source>: Two Point</source>
        <translation>：2点</translation>
    </message>
    <message>
        <source>No failure occurred</source>
        <translation>エラーはありません</translation>
    </message>
    <message>
        <source>Difference in actual pressures too small</source>
        <translation>実圧力の差が小さすぎます</translation>
    </message>
    <message>
        <source>Span adjustment out of range</source>
        <translation>スパン調整が範囲外です</translation>
    </message>
    <message>
        <source>Zero adjustment out of range</source>
        <translation>ゼロ調整が範囲外です</translation>
    </message>
    <message>
        <source>Zero adjustment could not be set</source>
        <translation>ゼロ調整を設定できませんでした</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Cal Error: Unable to adjust. Check input data</source>
        <translation>校正エラー：調整できません。入力データを確認してください</translation>
    </message>
    <message>
        <source>Cal Error: Segment discontinuity</source>
        <translation>校正エラー：セグメントの不連続</translation>
    </message>
    <message>
        <source>Head linearity coefficients out of tolerance, please re-linearize.</source>
        <translation>ヘッドの直線性係数が許容範囲外です。再度リニアライズしてください。</translation>
    </message>
    <message>
        <source>Cal Error: Invalid head selected</source>
        <translation>校正エラー：無効なヘッドが選択されています</translation>
    </message>
    <message>
        <source>Command not supported for device</source>
        <translation>このデバイスではサポートされていないコマンドです</translation>
    </message>
    <message>
        <source>Clear existing
linearity correction?</source>
        <translation>既存の直線性補正を
消去しますか？</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>工場校正を復元しますか？</translation>
    </message>
    <message>
        <source>Default values
loaded successfully</source>
        <translation>既定値を
読み込みました</translation>
    </message>
    <message>
        <source>Error clearing
existing linearity</source>
        <translation>既存の直線性の
消去エラー</translation>
    </message>
    <message>
        <source>Restored factory linearity</source>
        <translation>工場出荷時の直線性を復元しました</translation>
    </message>
    <message>
        <source>Error restoring
factory linearity</source>
        <translation>工場出荷時の直線性の
復元エラー</translation>
    </message>
    <message>
        <source>Would you like to clear this point?</source>
        <translation>このポイントを消去しますか？</translation>
    </message>
    <message>
        <source>↑Reference</source>
        <translation>↑基準</translation>
    </message>
    <message>
        <source>↑Reading</source>
        <translation>↑読み値</translation>
    </message>
    <message>
        <source>↓Reference</source>
        <translation>↓基準</translation>
    </message>
    <message>
        <source>↓Reading</source>
        <translation>↓読み値</translation>
    </message>
    <message>
        <source>This device does not support linearity</source>
        <translation>このデバイスは直線性に対応していません</translation>
    </message>
    <message>
        <source>Linearity calculation succeeded.
Press save</source>
        <translation>直線性の計算に成功しました。
保存を押してください</translation>
    </message>
    <message>
        <source>Linearity calculation failure:</source>
        <translation>直線性の計算に失敗しました：</translation>
    </message>
    <message>
        <source>Linearity adjustment saved</source>
        <translation>直線性の調整を保存しました</translation>
    </message>
    <message>
        <source>Linearity save failure:<byte value="xd"/>
See error log</source>
        <translation>直線性の保存に失敗しました：<byte value="xd"/>
エラーログを参照してください</translation>
    </message>
</context>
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
    <name>AppDisplay</name>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分解能</translation>
    </message>
    <message>
        <source>Bar Graph</source>
        <translation>バーグラフ</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>風袋</translation>
    </message>
    <message>
        <source>Uptime Clock</source>
        <translation>稼働時間</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>表示設定</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
</context>
<context>
    <name>AppEmmSettings</name>
    <message>
        <source>Limits</source>
        <translation>制限値</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精密</translation>
    </message>
    <message>
        <source>Industrial</source>
        <translation>工業用</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>周囲圧力</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>相対湿度</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>ヘッド温度</translation>
    </message>
    <message>
        <source>Pressure Stable</source>
        <translation>圧力安定</translation>
    </message>
    <message>
        <source>Pressure Stable Delay</source>
        <translation>圧力安定遅延</translation>
    </message>
    <message>
        <source>Stable Vacuum</source>
        <translation>真空安定</translation>
    </message>
    <message>
        <source>Not every limit of this set
could be applied</source>
        <translation>このセットの制限値の一部を
適用できませんでした</translation>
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
    <name>AppHome</name>
    <message>
        <source>Uncertainty</source>
        <translation>不確かさ</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>ピーク</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>ヘッド温度</translation>
    </message>
    <message>
        <source>Ambient Temp</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>周囲湿度</translation>
    </message>
    <message>
        <source>Ambient Press</source>
        <translation>周囲圧力</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>残留圧力</translation>
    </message>
    <message>
        <source>Alt Units</source>
        <translation>別単位</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>質量</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>ガス密度</translation>
    </message>
    <message>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>Temp Corr</source>
        <translation>温度補正</translation>
    </message>
    <message>
        <source>Gravity Corr</source>
        <translation>重力補正</translation>
    </message>
    <message>
        <source>Density Corr</source>
        <translation>密度補正</translation>
    </message>
    <message>
        <source>P/C param</source>
        <translation>P/C定数</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>変化率</translation>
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
        <translation>ゼロからの時間</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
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
        <translation>ホーム</translation>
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
        <translation>ゼロ点調整できません
ロードセル使用中</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell unstable</source>
        <translation>ゼロ点調整できません
ロードセル不安定</translation>
    </message>
    <message>
        <source>Unable to zero
Residual pressure too high</source>
        <translation>ゼロ点調整できません
残留圧力が高すぎます</translation>
    </message>
    <message>
        <source>Unable to span
Load cell busy</source>
        <translation>スパン調整できません
ロードセル使用中</translation>
    </message>
    <message>
        <source>Unable to span
Load cell unstable</source>
        <translation>スパン調整できません
ロードセル不安定</translation>
    </message>
    <message>
        <source>Warning! Motor not running and load present on load cell.
Continue?</source>
        <translation>警告！モーター停止中でロードセルに荷重があります。
続行しますか？</translation>
    </message>
    <message>
        <source>Warning! Motor not running.
Continue?</source>
        <translation>警告！モーター停止中です。
続行しますか？</translation>
    </message>
    <message>
        <source>Warning! Load present on load cell.
Continue?</source>
        <translation>警告！ロードセルに荷重があります。
続行しますか？</translation>
    </message>
    <message>
        <source>Initializing BiDirectional process</source>
        <translation>双方向処理を初期化中</translation>
    </message>
    <message>
        <source>Current Emulation Zero is valid</source>
        <translation>現在のエミュレーションゼロは有効です</translation>
    </message>
    <message>
        <source>Pump down vacuum side to between 2 Pa and 20 Pa</source>
        <translation>真空側を2 Paから20 Paに排気してください</translation>
    </message>
    <message>
        <source>Initiate Load Cell Span when vacuum stable</source>
        <translation>真空が安定したらロードセルのスパンを開始してください</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Span to complete</source>
        <translation>ロードセルのスパン完了を待っています</translation>
    </message>
    <message>
        <source>Initiate Load Cell Zero</source>
        <translation>ロードセルのゼロ点調整を開始してください</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Zero to complete</source>
        <translation>ロードセルのゼロ点調整完了を待っています</translation>
    </message>
    <message>
        <source>Vent Pressure side to atmosphere</source>
        <translation>圧力側を大気開放してください</translation>
    </message>
    <message>
        <source>Press Emulation Zero button when pressure stable</source>
        <translation>圧力が安定したらエミュレーションゼロボタンを押してください</translation>
    </message>
    <message>
        <source>BiDirectional process success</source>
        <translation>双方向処理成功</translation>
    </message>
    <message>
        <source>BiDirectional process failed</source>
        <translation>双方向処理失敗</translation>
    </message>
    <message>
        <source>BiDirectional process aborted</source>
        <translation>双方向処理中止</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell offline</source>
        <translation>ゼロ点調整できません
ロードセルがオフライン</translation>
    </message>
    <message>
        <source>Unable to zero
Check load cell</source>
        <translation>ゼロ点調整できません
ロードセルを確認してください</translation>
    </message>
    <message>
        <source>Unable to span
Load cell offline</source>
        <translation>スパン調整できません
ロードセルがオフライン</translation>
    </message>
    <message>
        <source>Unable to span
Check load cell</source>
        <translation>スパン調整できません
ロードセルを確認してください</translation>
    </message>
    <message>
        <source>Unable to zero
Pressure must be below:
</source>
        <translation>ゼロ点調整できません
圧力を次の値未満にしてください:
</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>絶対圧</translation>
    </message>
    <message>
        <source>Zero against the barometer?</source>
        <translation>気圧計に対してゼロ点調整しますか？</translation>
    </message>
    <message>
        <source>Clear emulated zero?</source>
        <translation>エミュレーションゼロを解除しますか？</translation>
    </message>
    <message>
        <source>Check head is vented to atmosphere</source>
        <translation>ヘッドが大気開放されているか確認してください</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>ゲージ圧</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>双方向</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>差圧</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>気圧計</translation>
    </message>
    <message>
        <source>Please set local gravity before using.  Set value now?</source>
        <translation>使用前に現地重力を設定してください。  今すぐ設定しますか？</translation>
    </message>
    <message>
        <source>NO HEAD SELECTED</source>
        <translation>ヘッド未選択</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>New head installed, would you like to reinitialize loadcell?</source>
        <translation>新しいヘッドが取り付けられました。ロードセルを再初期化しますか？</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>気圧計</translation>
    </message>
    <message>
        <source>Head 2 bar absolute</source>
        <translation>ヘッド 2 bar 絶対圧</translation>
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
        <translation>真空センサー</translation>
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
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>AppLoadCellService</name>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>読み値</translation>
    </message>
    <message>
        <source>Turn load cell off</source>
        <translation>ロードセルをオフ</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>手順</translation>
    </message>
    <message>
        <source>Load Cell</source>
        <translation>ロードセル</translation>
    </message>
    <message>
        <source>  Status:</source>
        <translation>  状態:</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>モーター</translation>
    </message>
    <message>
        <source>Lubrication Valves</source>
        <translation>潤滑バルブ</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>ヘッド</translation>
    </message>
    <message>
        <source>Atm</source>
        <translation>大気</translation>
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
        <translation>モーター制限:</translation>
    </message>
    <message>
        <source>Peak (mA):</source>
        <translation>ピーク (mA):</translation>
    </message>
    <message>
        <source>Current (mA):</source>
        <translation>電流 (mA):</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>&lt;value&gt;</source>
        <translation>&lt;値&gt;</translation>
    </message>
    <message>
        <source>Initializing load cell: Step %1 of %2</source>
        <translation>ロードセル初期化中: ステップ %1 / %2</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Load cell online</source>
        <translation>ロードセル オンライン</translation>
    </message>
    <message>
        <source>Load cell performing zero</source>
        <translation>ロードセル ゼロ調整中</translation>
    </message>
    <message>
        <source>Load cell performing span</source>
        <translation>ロードセル スパン調整中</translation>
    </message>
    <message>
        <source>Load cell performing tare</source>
        <translation>ロードセル 風袋引き中</translation>
    </message>
    <message>
        <source>Load cell performing calibration test</source>
        <translation>ロードセル 校正テスト中</translation>
    </message>
    <message>
        <source>Load cell offline</source>
        <translation>ロードセル オフライン</translation>
    </message>
    <message>
        <source>Turn load cell on</source>
        <translation>ロードセルをオン</translation>
    </message>
    <message>
        <source>Instructions:

1. Connect service panel to control board.
2. Press push button on control board.
3. Turn load cell off.
4. Perform external calibration or service.
5. When complete, disconnect service panel.
6. Turn load cell on.</source>
        <translation>手順:

1. サービスパネルを制御基板に接続します。
2. 制御基板の押しボタンを押します。
3. ロードセルをオフにします。
4. 外部校正またはサービスを行います。
5. 完了したらサービスパネルを外します。
6. ロードセルをオンにします。</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Spinning up</source>
        <translation>回転上昇中</translation>
    </message>
    <message>
        <source>Spinning down</source>
        <translation>回転下降中</translation>
    </message>
    <message>
        <source>Error: spinning down, current too high</source>
        <translation>エラー: 回転下降中、電流過大</translation>
    </message>
    <message>
        <source>Sync Error: spinning down, motor out of sync</source>
        <translation>同期エラー: 回転下降中、モーター非同期</translation>
    </message>
    <message>
        <source>Error: not connected</source>
        <translation>エラー: 未接続</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>To atmosphere</source>
        <translation>大気へ</translation>
    </message>
    <message>
        <source>To head</source>
        <translation>ヘッドへ</translation>
    </message>
    <message>
        <source>%1 Valve Def</source>
        <translation>%1 バルブ 標準</translation>
    </message>
    <message>
        <source>%1 Valve Alt</source>
        <translation>%1 バルブ 代替</translation>
    </message>
</context>
<context>
    <name>AppMassCal</name>
    <message>
        <source>Mass Calibration</source>
        <translation>質量校正</translation>
    </message>
    <message>
        <source>Restore Factory</source>
        <translation>工場値に戻す</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>ゼロ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*工場校正*</translation>
    </message>
    <message>
        <source>Reference (kg)</source>
        <translation>基準 (kg)</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>上昇</translation>
    </message>
    <message>
        <source>Downscale</source>
        <translation>下降</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>セグメント</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>傾き</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>切片</translation>
    </message>
    <message>
        <source>Add a %1kg mass to the stack.  Press button when stable</source>
        <translation>%1kg の分銅を積んでください。  安定したらボタンを押してください</translation>
    </message>
    <message>
        <source>Remove a %1kg mass from the stack.  Press button when stable</source>
        <translation>%1kg の分銅を1つ外してください。  安定したらボタンを押してください</translation>
    </message>
    <message>
        <source>Invalid point selected. Aborting calibration</source>
        <translation>無効な点が選択されました。校正を中止します</translation>
    </message>
    <message>
        <source>Data entry complete.</source>
        <translation>データ入力が完了しました。</translation>
    </message>
    <message>
        <source>Press Save</source>
        <translation>保存を押してください</translation>
    </message>
    <message>
        <source>Update reference values as necessary. Press Next when done</source>
        <translation>必要に応じて基準値を更新し、終わったら次へを押してください</translation>
    </message>
    <message>
        <source>Factory calibration not enabled</source>
        <translation>工場校正が有効ではありません</translation>
    </message>
    <message>
        <source>Calibration screen locked</source>
        <translation>校正画面がロックされています</translation>
    </message>
    <message>
        <source>Linearity failed.</source>
        <translation>直線性に失敗しました。</translation>
    </message>
    <message>
        <source>Linearity save failed.</source>
        <translation>直線性の保存に失敗しました。</translation>
    </message>
    <message>
        <source>Linearity save successful.</source>
        <translation>直線性を保存しました。</translation>
    </message>
    <message>
        <source>Remove pedestal, then press Initialize</source>
        <translation>台座を外してから初期化を押してください</translation>
    </message>
    <message>
        <source>Remove weights and pedestal, then press Initialize</source>
        <translation>分銅と台座を外してから初期化を押してください</translation>
    </message>
    <message>
        <source>Reset all mass calibration?</source>
        <translation>質量校正をすべてリセットしますか？</translation>
    </message>
    <message>
        <source>Restore factory mass calibration?</source>
        <translation>工場の質量校正に戻しますか？</translation>
    </message>
    <message>
        <source>Reset all
mass calibration</source>
        <translation>質量校正を
すべてリセットしました</translation>
    </message>
    <message>
        <source>Error resetting factory
mass calibration</source>
        <translation>工場の質量校正の
リセットに失敗しました</translation>
    </message>
    <message>
        <source>Restored factory
mass calibration</source>
        <translation>工場の質量校正に
戻しました</translation>
    </message>
    <message>
        <source>Error restoring factory
mass calibration</source>
        <translation>工場の質量校正に
戻せませんでした</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>読み値</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>すべてリセット</translation>
    </message>
    <message>
        <source>Mass calibration complete</source>
        <translation>質量校正が完了しました</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>ステップ %1/%2</translation>
    </message>
    <message>
        <source>Initializing load cell</source>
        <translation>ロードセルを初期化中</translation>
    </message>
    <message>
        <source>Error: timed out during initialization</source>
        <translation>エラー: 初期化中にタイムアウトしました</translation>
    </message>
    <message>
        <source>Powered off load cell</source>
        <translation>ロードセルの電源を切りました</translation>
    </message>
    <message>
        <source>Powering on load cell</source>
        <translation>ロードセルの電源を入れています</translation>
    </message>
    <message>
        <source>Powered on load cell</source>
        <translation>ロードセルの電源を入れました</translation>
    </message>
    <message>
        <source>Initialization complete.</source>
        <translation>初期化が完了しました。</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Loading Internal Weight On Platform</source>
        <translation>内蔵分銅を皿に載せています</translation>
    </message>
    <message>
        <source>Loadcell exercise complete.

Waiting to Span.</source>
        <translation>ロードセルの慣らしが完了しました。

スパン待ちです。</translation>
    </message>
    <message>
        <source>Span complete.

Waiting to Zero.</source>
        <translation>スパンが完了しました。

ゼロ待ちです。</translation>
    </message>
    <message>
        <source>Error: timed out during zero process</source>
        <translation>エラー: ゼロ処理中にタイムアウトしました</translation>
    </message>
    <message>
        <source>Zero process failed.  Please try again</source>
        <translation>ゼロ処理に失敗しました。  もう一度行ってください</translation>
    </message>
    <message>
        <source>Zero complete.

</source>
        <translation>ゼロが完了しました。

</translation>
    </message>
    <message>
        <source>Update reference values as necessary.  Press next when done</source>
        <translation>必要に応じて基準値を更新し、  終わったら次へを押してください</translation>
    </message>
    <message>
        <source>Perform upscale calibration only?</source>
        <translation>上昇方向のみ校正しますか？</translation>
    </message>
    <message>
        <source>Remove head and install pedestal.  Then press Initialize.</source>
        <translation>ヘッドを外して台座を取り付け、  初期化を押してください。</translation>
    </message>
    <message>
        <source>Press button in Upscale column when stable</source>
        <translation>安定したら上昇列のボタンを押してください</translation>
    </message>
</context>
<context>
    <name>AppRemote</name>
    <message>
        <source>Command Set</source>
        <translation>コマンドセット</translation>
    </message>
    <message>
        <source>Termination Char</source>
        <translation>終端文字</translation>
    </message>
    <message>
        <source>GPIB Address</source>
        <translation>GPIBアドレス</translation>
    </message>
    <message>
        <source>BAUD</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>Serial Format</source>
        <translation>シリアル形式</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>エコー</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>ネットマスク</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MACアドレス</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>リモート設定</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>奇数</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>偶数</translation>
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
    <name>AppSettings</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>User 1 base units</source>
        <translation>ユーザー1基本単位</translation>
    </message>
    <message>
        <source>User 1 multiplier</source>
        <translation>ユーザー1倍率</translation>
    </message>
    <message>
        <source>User 2 base units</source>
        <translation>ユーザー2基本単位</translation>
    </message>
    <message>
        <source>User 2 multiplier</source>
        <translation>ユーザー2倍率</translation>
    </message>
    <message>
        <source>Barometric Pressure Units</source>
        <translation>大気圧単位</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>温度単位</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>構成</translation>
    </message>
</context>
<context>
    <name>AppTouchscreenCalibration</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please press the center of each target</source>
        <translation>各ターゲットの中心を押してください</translation>
    </message>
    <message>
        <source>Touchscreen calibration successful</source>
        <translation>タッチスクリーンの校正に成功しました</translation>
    </message>
    <message>
        <source>Touchscreen calibration failed</source>
        <translation>タッチスクリーンの校正に失敗しました</translation>
    </message>
</context>
<context>
    <name>AppTroubleshoot</name>
    <message>
        <source>Error History</source>
        <translation>エラー履歴</translation>
    </message>
    <message>
        <source>Remote History</source>
        <translation>リモート履歴</translation>
    </message>
    <message>
        <source>Troubleshoot</source>
        <translation>トラブルシューティング</translation>
    </message>
</context>
<context>
    <name>AppUpgrade</name>
    <message>
        <source>Instrument</source>
        <translation>本体</translation>
    </message>
    <message>
        <source>GPIB</source>
        <translation>GPIB</translation>
    </message>
    <message>
        <source>Sensor Board</source>
        <translation>センサーボード</translation>
    </message>
    <message>
        <source>USB Drive &gt; Head Data</source>
        <translation>USBドライブ &gt; ヘッドデータ</translation>
    </message>
    <message>
        <source>Head Data &gt; USB Drive</source>
        <translation>ヘッドデータ &gt; USBドライブ</translation>
    </message>
    <message>
        <source>Eject USB Drive</source>
        <translation>USBドライブを取り出す</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Writing to NTFS drives is not supported</source>
        <translation>NTFSドライブへの書き込みはサポートされていません</translation>
    </message>
    <message>
        <source>Cannot write to USB drive</source>
        <translation>USBドライブに書き込めません</translation>
    </message>
    <message>
        <source>Copy all files from USB?</source>
        <translation>USBからすべてのファイルをコピーしますか?</translation>
    </message>
    <message>
        <source>Copy all files to USB?</source>
        <translation>USBにすべてのファイルをコピーしますか?</translation>
    </message>
    <message>
        <source>Copying head files from instrument to USB.</source>
        <translation>本体からUSBへヘッドファイルをコピーしています。</translation>
    </message>
    <message>
        <source>No USB drive found</source>
        <translation>USBドライブが見つかりません</translation>
    </message>
    <message>
        <source>Copied %1 file(s), %2 failed</source>
        <translation>%1 個のファイルをコピーしました、%2 個失敗しました</translation>
    </message>
    <message>
        <source>Successfully copied %1 file(s)</source>
        <translation>%1 個のファイルを正常にコピーしました</translation>
    </message>
    <message>
        <source>No files to copy</source>
        <translation>コピーするファイルがありません</translation>
    </message>
    <message>
        <source>Copying head files from USB to instrument.</source>
        <translation>USBから本体へヘッドファイルをコピーしています。</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>USBからヘッドファイルをコピーするには校正のロックを解除してください</translation>
    </message>
    <message>
        <source>Unable to copy head files from USB.  Maximum allowed is %1</source>
        <translation>USBからヘッドファイルをコピーできません。  許容される最大数は %1 です</translation>
    </message>
    <message>
        <source>No free head slot: copied %1 file(s)</source>
        <translation>空きヘッドスロットがありません: %1 個のファイルをコピーしました</translation>
    </message>
    <message>
        <source>No valid head data files found</source>
        <translation>有効なヘッドデータファイルが見つかりません</translation>
    </message>
    <message>
        <source>Ejecting USB drive</source>
        <translation>USBドライブを取り出しています</translation>
    </message>
    <message>
        <source>Unable to eject USB drive</source>
        <translation>USBドライブを取り出せません</translation>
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
    <name>InputAsFoundLive</name>
    <message>
        <source>Select As Found/Live</source>
        <translation>受入時/ライブ選択</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>受入時</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>ライブ</translation>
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
    <name>InputConfiguration</name>
    <message>
        <source>Configuration</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>Configuration 1</source>
        <translation>構成 1</translation>
    </message>
    <message>
        <source>Configuration 2</source>
        <translation>構成 2</translation>
    </message>
    <message>
        <source>Configuration 3</source>
        <translation>構成 3</translation>
    </message>
    <message>
        <source>Configuration 4</source>
        <translation>構成 4</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読込</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>InputDevice</name>
    <message>
        <source>Head</source>
        <translation>ヘッド</translation>
    </message>
    <message>
        <source>Head Temp Probe</source>
        <translation>ヘッド温度プローブ</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>周囲圧力</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>相対湿度</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>気圧計</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>真空センサ</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>デバイス選択</translation>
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
    <name>InputDirection</name>
    <message>
        <source>Select Cal Direction</source>
        <translation>校正方向選択</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>上昇</translation>
    </message>
    <message>
        <source>Upscale/Downscale</source>
        <translation>上昇/下降</translation>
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
    <name>InputFiles</name>
    <message>
        <source>Select File</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Copying head data file to USB.</source>
        <translation>ヘッドデータファイルをUSBへコピーしています。</translation>
    </message>
    <message>
        <source>Successfully copied one file to USB</source>
        <translation>1 個のファイルをUSBへ正常にコピーしました</translation>
    </message>
    <message>
        <source>Error: unable to copy file to USB</source>
        <translation>エラー: ファイルをUSBへコピーできません</translation>
    </message>
    <message>
        <source>Copying head data file from USB.</source>
        <translation>ヘッドデータファイルをUSBからコピーしています。</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>USBからヘッドファイルをコピーするには校正のロックを解除してください</translation>
    </message>
    <message>
        <source>Error: head file version not recognized. File not copied</source>
        <translation>エラー: ヘッドファイルのバージョンを認識できません。ファイルはコピーされませんでした</translation>
    </message>
    <message>
        <source>Error: invalid file selected. File not copied from USB</source>
        <translation>エラー: 無効なファイルが選択されました。ファイルはUSBからコピーされませんでした</translation>
    </message>
    <message>
        <source>Successfully copied one file from USB</source>
        <translation>1 個のファイルをUSBから正常にコピーしました</translation>
    </message>
    <message>
        <source>Error: unable to copy file from USB</source>
        <translation>エラー: ファイルをUSBからコピーできません</translation>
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
    <name>InputKnUnits</name>
    <message>
        <source>Select Units</source>
        <translation>単位を選択</translation>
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
    <name>InputMenu</name>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Warning! Changes will be lost.

Continue?</source>
        <translation>警告！変更内容は失われます。

続行しますか？</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>警告！直線性の変更内容は失われます。

続行しますか？</translation>
    </message>
    <message>
        <source>Restart load cell?</source>
        <translation>ロードセルを再起動しますか？</translation>
    </message>
    <message>
        <source>Perform touchscreen calibration?</source>
        <translation>タッチスクリーンの校正を実行しますか？</translation>
    </message>
</context>
<context>
    <name>InputModel</name>
    <message>
        <source>Select Model</source>
        <translation>モデル選択</translation>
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
        <translation>モータ方向選択</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>反時計回り</translation>
    </message>
</context>
<context>
    <name>InputMotorType</name>
    <message>
        <source>Select Motor Type</source>
        <translation>モータ種類選択</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>ブラシ付き</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>ブラシレス</translation>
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
    <name>InputOption</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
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
    <name>InputPressureType</name>
    <message>
        <source>Select Pressure Type</source>
        <translation>圧力種類選択</translation>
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
        <source>Bi Directional</source>
        <translation>双方向</translation>
    </message>
</context>
<context>
    <name>InputRateUnits</name>
    <message>
        <source>Select Units</source>
        <translation>単位を選択</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3時間</translation>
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
    <name>InputTempUnits</name>
    <message>
        <source>Select Units</source>
        <translation>単位を選択</translation>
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
    <message>
        <source>Zero not performed.</source>
        <translation>ゼロ点調整が実行されていません。</translation>
    </message>
    <message>
        <source>Zero upper limit exceeded.</source>
        <translation>ゼロ点の上限を超えました。</translation>
    </message>
    <message>
        <source>Zero lower limit exceeded.</source>
        <translation>ゼロ点の下限を超えました。</translation>
    </message>
    <message>
        <source>Zero process timeout.</source>
        <translation>ゼロ点調整がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Zero failed. Loadcell error.</source>
        <translation>ゼロ点調整に失敗しました。ロードセルエラー。</translation>
    </message>
    <message>
        <source>Span process not started.</source>
        <translation>スパン調整が開始されていません。</translation>
    </message>
    <message>
        <source>Span process error.</source>
        <translation>スパン調整エラー。</translation>
    </message>
    <message>
        <source>Span process aborted.</source>
        <translation>スパン調整が中止されました。</translation>
    </message>
    <message>
        <source>Span process timeout.</source>
        <translation>スパン調整がタイムアウトしました。</translation>
    </message>
    <message>
        <source>Span failed. Loadcell error.</source>
        <translation>スパン調整に失敗しました。ロードセルエラー。</translation>
    </message>
    <message>
        <source>Tare not performed.</source>
        <translation>風袋引きが実行されていません。</translation>
    </message>
    <message>
        <source>Tare upper limit exceeded.</source>
        <translation>風袋の上限を超えました。</translation>
    </message>
    <message>
        <source>Tare lower limit exceeded.</source>
        <translation>風袋の下限を超えました。</translation>
    </message>
    <message>
        <source>Tare process timeout.</source>
        <translation>風袋引きがタイムアウトしました。</translation>
    </message>
    <message>
        <source>Tare failed. Loadcell error.</source>
        <translation>風袋引きに失敗しました。ロードセルエラー。</translation>
    </message>
    <message>
        <source>Cal Test not performed.</source>
        <translation>校正テストが実行されていません。</translation>
    </message>
    <message>
        <source>Cal Test not possible.</source>
        <translation>校正テストは実行できません。</translation>
    </message>
    <message>
        <source>Cal Test aborted.</source>
        <translation>校正テストが中止されました。</translation>
    </message>
    <message>
        <source>Cal Test process timeout.</source>
        <translation>校正テストがタイムアウトしました。</translation>
    </message>
    <message>
        <source>Cal Test failed. Loadcell error.</source>
        <translation>校正テストに失敗しました。ロードセルエラー。</translation>
    </message>
    <message>
        <source>Exercise process not started.</source>
        <translation>エクササイズが開始されていません。</translation>
    </message>
    <message>
        <source>Exercise process timeout.</source>
        <translation>エクササイズがタイムアウトしました。</translation>
    </message>
    <message>
        <source>Exercise process error.</source>
        <translation>エクササイズエラー。</translation>
    </message>
    <message>
        <source>Exercise failed. Loadcell error.</source>
        <translation>エクササイズに失敗しました。ロードセルエラー。</translation>
    </message>
    <message>
        <source>Zero process started.</source>
        <translation>ゼロ点調整を開始しました。</translation>
    </message>
    <message>
        <source>Zero process successful.</source>
        <translation>ゼロ点調整に成功しました。</translation>
    </message>
    <message>
        <source>Zero process failed.</source>
        <translation>ゼロ点調整に失敗しました。</translation>
    </message>
    <message>
        <source>Span process started.</source>
        <translation>スパン調整を開始しました。</translation>
    </message>
    <message>
        <source>Please stack weight :</source>
        <translation>分銅を載せてください :</translation>
    </message>
    <message>
        <source>Span process successful.</source>
        <translation>スパン調整に成功しました。</translation>
    </message>
    <message>
        <source>Span process failed.</source>
        <translation>スパン調整に失敗しました。</translation>
    </message>
    <message>
        <source>Exercise Load Cell process started.</source>
        <translation>ロードセルのエクササイズを開始しました。</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Tare process started.</source>
        <translation>風袋引きを開始しました。</translation>
    </message>
    <message>
        <source>Tare process successful.</source>
        <translation>風袋引きに成功しました。</translation>
    </message>
    <message>
        <source>Tare process failed.</source>
        <translation>風袋引きに失敗しました。</translation>
    </message>
    <message>
        <source>Cal Test process started.</source>
        <translation>校正テストを開始しました。</translation>
    </message>
    <message>
        <source>Cal Test process successful.</source>
        <translation>校正テストに成功しました。</translation>
    </message>
    <message>
        <source>Cal Test process failed.</source>
        <translation>校正テストに失敗しました。</translation>
    </message>
</context>
</TS>
