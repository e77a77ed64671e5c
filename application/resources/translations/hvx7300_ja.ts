<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
</context>
</TS>
