<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
