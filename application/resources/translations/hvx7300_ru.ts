<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppData</name>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>EMM Baro</source>
        <translation>EMM баро</translation>
    </message>
    <message>
        <source>EMM Temp</source>
        <translation>EMM темп.</translation>
    </message>
    <message>
        <source>EMM Humidity</source>
        <translation>EMM влажность</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>Темп. головки</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>Остат. давл.</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Плотность газа</translation>
    </message>
    <message>
        <source>Distortion Corr.</source>
        <translation>Корр. деформации</translation>
    </message>
    <message>
        <source>Gravity Corr.</source>
        <translation>Корр. гравитации</translation>
    </message>
    <message>
        <source>Temp Corr.</source>
        <translation>Корр. температуры</translation>
    </message>
    <message>
        <source>Density Corr.</source>
        <translation>Корр. плотности</translation>
    </message>
    <message>
        <source>Kn</source>
        <translation>Kn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Данные</translation>
    </message>
</context>
<context>
    <name>AppHead</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Head Settings</source>
        <translation>Настройки головки</translation>
    </message>
    <message>
        <source>Selected Head</source>
        <translation>Выбранная головка</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Piston/Cylinder Serial Number</source>
        <translation>Серийный номер поршня/цилиндра</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Kn Units</source>
        <translation>Единицы Kn</translation>
    </message>
    <message>
        <source>Kn Absolute</source>
        <translation>Kn абсолютное</translation>
    </message>
    <message>
        <source>Kn Gauge</source>
        <translation>Kn избыточное</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Тип давления</translation>
    </message>
    <message>
        <source>Piston Temperature Coefficient</source>
        <translation>Температурный коэффициент поршня</translation>
    </message>
    <message>
        <source>P/C Mass Density</source>
        <translation>Плотность П/Ц</translation>
    </message>
    <message>
        <source>Distortion Coefficient (λ)</source>
        <translation>Коэффициент деформации (λ)</translation>
    </message>
    <message>
        <source>Motor Type</source>
        <translation>Тип двигателя</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>Предел двигателя</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>Скорость двигателя</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>Местное ускорение свободного падения</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Restore
Backup</source>
        <translation>Восстановить
копию</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Абсолютное</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Избыточное</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>Коллекторный</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>Бесколлекторный</translation>
    </message>
    <message>
        <source>A head with that serial number already exists</source>
        <translation>Головка с этим серийным номером уже есть</translation>
    </message>
    <message>
        <source>Changing the range will reset the linearity for this head.  Proceed?</source>
        <translation>Изменение диапазона сбросит линейность этой головки.  Продолжить?</translation>
    </message>
    <message>
        <source>Save to smart head?</source>
        <translation>Сохранить в интеллектуальную головку?</translation>
    </message>
    <message>
        <source>Create new head data file?</source>
        <translation>Создать новый файл данных головки?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>Сохранить данные головки?</translation>
    </message>
    <message>
        <source>Smart head saved successfully</source>
        <translation>Интеллектуальная головка сохранена</translation>
    </message>
    <message>
        <source>Error saving to smart head</source>
        <translation>Ошибка сохранения в интеллектуальную головку</translation>
    </message>
    <message>
        <source>Head file created</source>
        <translation>Файл головки создан</translation>
    </message>
    <message>
        <source>Error creating file</source>
        <translation>Ошибка создания файла</translation>
    </message>
    <message>
        <source>Head data saved successfully</source>
        <translation>Данные головки сохранены</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Ошибка сохранения данных головки</translation>
    </message>
    <message>
        <source>A file with that name already exists.  Overwrite?</source>
        <translation>Файл с таким именем уже есть.  Перезаписать?</translation>
    </message>
    <message>
        <source>Restore Backup Smart Head?

This will restore all factory data (calibration, Kn values, motor speed, motor limit, accuracy etc.)</source>
        <translation>Восстановить резервную копию интеллектуальной головки?

Будут восстановлены все заводские данные (калибровка, значения Kn, скорость двигателя, предел двигателя, точность и т. д.)</translation>
    </message>
</context>
<context>
    <name>AppHeadData</name>
    <message>
        <source>Head:</source>
        <translation>Головка:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>S/N:</source>
        <translation>S/N:</translation>
    </message>
    <message>
        <source>P/C S/N:</source>
        <translation>S/N П/Ц:</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Диапазон:</translation>
    </message>
    <message>
        <source>Kn Units:</source>
        <translation>Единицы Kn:</translation>
    </message>
    <message>
        <source>Kn Absolute:</source>
        <translation>Kn абсолютн.:</translation>
    </message>
    <message>
        <source>Kn Gauge:</source>
        <translation>Kn избыточн.:</translation>
    </message>
    <message>
        <source>λ:</source>
        <translation>λ:</translation>
    </message>
    <message>
        <source>TC:</source>
        <translation>ТК:</translation>
    </message>
    <message>
        <source>ρ:</source>
        <translation>ρ:</translation>
    </message>
    <message>
        <source>Motor Type:</source>
        <translation>Тип двигателя:</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>Предел двигателя:</translation>
    </message>
    <message>
        <source>Accuracy:</source>
        <translation>Точность:</translation>
    </message>
    <message>
        <source>Pressure Type:</source>
        <translation>Тип давления:</translation>
    </message>
    <message>
        <source>Head Information</source>
        <translation>Сведения о головке</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Головка</translation>
    </message>
    <message>
        <source>Motor Limit</source>
        <translation>Предел двигателя</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Точность</translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>Error saving head data</source>
        <translation>Ошибка сохранения данных головки</translation>
    </message>
    <message>
        <source>Please Note:

Head and base must be calibrated as a matched pair for the &quot;Premium&quot; uncertainty to be valid. Uncertainty set to &quot;Standard&quot; level.</source>
        <translation>Внимание:

Для неопределённости &quot;Premium&quot; головка и основание должны быть откалиброваны как пара. Неопределённость установлена на уровень &quot;Standard&quot;.</translation>
    </message>
</context>
<context>
    <name>AppInstallerProgress</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>AppService</name>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Locked, Press to Enter Password</source>
        <translation>Заблокировано, нажмите для ввода пароля</translation>
    </message>
    <message>
        <source>Unlocked, Press to Lock</source>
        <translation>Разблокировано, нажмите для блокировки</translation>
    </message>
    <message>
        <source>Change Calibration Password</source>
        <translation>Изменить пароль калибровки</translation>
    </message>
    <message>
        <source>Change Service Password</source>
        <translation>Изменить сервисный пароль</translation>
    </message>
    <message>
        <source>Locked, Press to Unlock</source>
        <translation>Заблокировано, нажмите для разблокировки</translation>
    </message>
</context>
<context>
    <name>AppreferenceLevel</name>
    <message>
        <source>Reference Level</source>
        <translation>Опорный уровень</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Gas Temperature</source>
        <translation>Температура газа</translation>
    </message>
    <message>
        <source>Local Gravity</source>
        <translation>Местное ускорение</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Плотность газа</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Азот</translation>
    </message>
    <message>
        <source>Dry Air</source>
        <translation>Сухой воздух</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользоват.</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Британские</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метрические</translation>
    </message>
</context>
<context>
    <name>InputAuxiliary</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Пик</translation>
    </message>
    <message>
        <source>Secondary Units</source>
        <translation>Доп. единицы</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Температура головки</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Темп. окружающей среды</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Влажность среды</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Давление среды</translation>
    </message>
    <message>
        <source>Residual Pressure</source>
        <translation>Остаточное давление</translation>
    </message>
    <message>
        <source>Uncertainty</source>
        <translation>Неопределённость</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>Head Linearity</source>
        <translation>Линейность головки</translation>
    </message>
    <message>
        <source>Time since zero</source>
        <translation>Время после нуля</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Auxiliary Display</source>
        <translation>Доп. индикация</translation>
    </message>
</context>
<context>
    <name>InputBaud</name>
    <message>
        <source>BAUD Rate</source>
        <translation>Скорость</translation>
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
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>InputBrightness</name>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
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
        <translation>Выбор набора команд</translation>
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
        <translation>Выбор DHCP</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
</context>
<context>
    <name>InputEcho</name>
    <message>
        <source>Select Echo</source>
        <translation>Выбор эха</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
</context>
<context>
    <name>InputFilter</name>
    <message>
        <source>Select Filter</source>
        <translation>Выбор фильтра</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
</context>
<context>
    <name>InputHead</name>
    <message>
        <source>Select Head</source>
        <translation>Выбор головки</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Warning! Invalid head selected. Unable to load.</source>
        <translation>Внимание! Выбрана недопустимая головка. Загрузка невозможна.</translation>
    </message>
    <message>
        <source>Gauge head selection not allowed when base is under vacuum.</source>
        <translation>Выбор головки избыточного давления невозможен, пока основание под вакуумом.</translation>
    </message>
    <message>
        <source>Warning! Absolute head not compatible with gauge base.

Continue?</source>
        <translation>Внимание! Абсолютная головка несовместима с основанием избыточного давления.

Продолжить?</translation>
    </message>
    <message>
        <source>Delete this head data file?</source>
        <translation>Удалить этот файл данных головки?</translation>
    </message>
    <message>
        <source>Error deleting file</source>
        <translation>Ошибка удаления файла</translation>
    </message>
    <message>
        <source>Head file deleted</source>
        <translation>Файл головки удалён</translation>
    </message>
</context>
<context>
    <name>InputInformation</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>InputKeyboard</name>
    <message>
        <source>Enter Value</source>
        <translation>Введите значение</translation>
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
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>InputMassUnits</name>
    <message>
        <source>Kilograms</source>
        <translation>Килограммы</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Граммы</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Фунты</translation>
    </message>
    <message>
        <source>Ounces</source>
        <translation>Унции</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Отсчёты</translation>
    </message>
    <message>
        <source>Select Mass Units</source>
        <translation>Выбор единиц массы</translation>
    </message>
</context>
<context>
    <name>InputNag</name>
    <message>
        <source>Do not show this again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>ВЛЕВО</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>ВПРАВО</translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation>ПРЕРВАТЬ</translation>
    </message>
</context>
<context>
    <name>InputResolution</name>
    <message>
        <source>Select Resolution</source>
        <translation>Выбор разрешения</translation>
    </message>
    <message>
        <source>8 Digits</source>
        <translation>8 цифр</translation>
    </message>
    <message>
        <source>7 Digits</source>
        <translation>7 цифр</translation>
    </message>
    <message>
        <source>6 Digits</source>
        <translation>6 цифр</translation>
    </message>
    <message>
        <source>5 Digits</source>
        <translation>5 цифр</translation>
    </message>
</context>
<context>
    <name>InputSerialFormat</name>
    <message>
        <source>Select Serial Format</source>
        <translation>Выбор формата порта</translation>
    </message>
    <message>
        <source>8 Data Bits</source>
        <translation>8 бит данных</translation>
    </message>
    <message>
        <source>7 Data Bits</source>
        <translation>7 бит данных</translation>
    </message>
    <message>
        <source>2 Stop Bits</source>
        <translation>2 стоп-бита</translation>
    </message>
    <message>
        <source>1 Stop Bit</source>
        <translation>1 стоп-бит</translation>
    </message>
    <message>
        <source>No Parity</source>
        <translation>Без чётности</translation>
    </message>
    <message>
        <source>Even Parity</source>
        <translation>Чётность</translation>
    </message>
    <message>
        <source>Odd Parity</source>
        <translation>Нечётность</translation>
    </message>
</context>
<context>
    <name>InputTerminationChar</name>
    <message>
        <source>Select Termination</source>
        <translation>Выбор окончания</translation>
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
        <translation>m морской воды</translation>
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
        <translation>дин/см²</translation>
    </message>
    <message>
        <source>grams/cm²</source>
        <translation>граммы/см²</translation>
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
        <translation>Пользоват. 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Пользоват. 2</translation>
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
        <translation>in морской воды</translation>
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
        <translation>ft морской воды</translation>
    </message>
    <message>
        <source>% Full Scale</source>
        <translation>% от шкалы</translation>
    </message>
    <message>
        <source>Select Units</source>
        <translation>Выбор единиц</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Британские</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метрические</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sending load cell initial query</source>
        <translation>Отправка начального запроса тензодатчику</translation>
    </message>
    <message>
        <source>Waiting for load cell response</source>
        <translation>Ожидание ответа тензодатчика</translation>
    </message>
    <message>
        <source>Sending id query</source>
        <translation>Отправка запроса идентификатора</translation>
    </message>
    <message>
        <source>Waiting for id response</source>
        <translation>Ожидание ответа с идентификатором</translation>
    </message>
    <message>
        <source>Load cell not found</source>
        <translation>Тензодатчик не найден</translation>
    </message>
    <message>
        <source>Setting mode</source>
        <translation>Установка режима</translation>
    </message>
    <message>
        <source>Reading mode</source>
        <translation>Чтение режима</translation>
    </message>
    <message>
        <source>Setting zero</source>
        <translation>Установка нуля</translation>
    </message>
    <message>
        <source>Waiting zero response</source>
        <translation>Ожидание ответа на установку нуля</translation>
    </message>
    <message>
        <source>Writing parameters</source>
        <translation>Запись параметров</translation>
    </message>
    <message>
        <source>Setting units</source>
        <translation>Установка единиц</translation>
    </message>
    <message>
        <source>Reading units response</source>
        <translation>Чтение ответа о единицах</translation>
    </message>
    <message>
        <source>Configuring internal calibration</source>
        <translation>Настройка внутренней калибровки</translation>
    </message>
    <message>
        <source>Waiting internal calibration response</source>
        <translation>Ожидание ответа внутренней калибровки</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Defaults loaded successfully</source>
        <translation>Значения по умолчанию успешно загружены</translation>
    </message>
    <message>
        <source>Configuration 1 saved successfully</source>
        <translation>Конфигурация 1 успешно сохранена</translation>
    </message>
    <message>
        <source>Configuration 2 saved successfully</source>
        <translation>Конфигурация 2 успешно сохранена</translation>
    </message>
    <message>
        <source>Configuration 3 saved successfully</source>
        <translation>Конфигурация 3 успешно сохранена</translation>
    </message>
    <message>
        <source>Configuration 4 saved successfully</source>
        <translation>Конфигурация 4 успешно сохранена</translation>
    </message>
    <message>
        <source>Configuration 1 loaded successfully</source>
        <translation>Конфигурация 1 успешно загружена</translation>
    </message>
    <message>
        <source>Configuration 2 loaded successfully</source>
        <translation>Конфигурация 2 успешно загружена</translation>
    </message>
    <message>
        <source>Configuration 3 loaded successfully</source>
        <translation>Конфигурация 3 успешно загружена</translation>
    </message>
    <message>
        <source>Configuration 4 loaded successfully</source>
        <translation>Конфигурация 4 успешно загружена</translation>
    </message>
    <message>
        <source>Nonvolatile backup success</source>
        <translation>Резервное копирование энергонезависимой памяти выполнено</translation>
    </message>
    <message>
        <source>Nonvolatile restore success</source>
        <translation>Восстановление энергонезависимой памяти выполнено</translation>
    </message>
    <message>
        <source>Sanitize success. Please reboot the instrument</source>
        <translation>Очистка выполнена. Перезагрузите прибор</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Файл: </translation>
    </message>
    <message>
        <source>has an invalid checksum</source>
        <translation>имеет неверную контрольную сумму</translation>
    </message>
    <message>
        <source>has invalid contents</source>
        <translation>имеет неверное содержимое</translation>
    </message>
    <message>
        <source>has an unrecognized version</source>
        <translation>имеет нераспознанную версию</translation>
    </message>
    <message>
        <source>doesn&apos;t have a problem</source>
        <translation>не имеет проблем</translation>
    </message>
    <message>
        <source>Would you like to delete it?</source>
        <translation>Удалить его?</translation>
    </message>
    <message>
        <source> head files are out of sync.
</source>
        <translation> файлы головки не совпадают.
</translation>
    </message>
    <message>
        <source>Left is a smarthead.
</source>
        <translation>Слева интеллектуальная головка.
</translation>
    </message>
    <message>
        <source>Right is a smarthead.
</source>
        <translation>Справа интеллектуальная головка.
</translation>
    </message>
    <message>
        <source>Right is a USB file.
</source>
        <translation>Справа файл USB.
</translation>
    </message>
    <message>
        <source>
Which copy to keep?

</source>
        <translation>
Какую копию сохранить?

</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и ещё </translation>
    </message>
    <message>
        <source> more ...
</source>
        <translation> ...
</translation>
    </message>
    <message>
        <source>Sync successful
</source>
        <translation>Синхронизация выполнена
</translation>
    </message>
    <message>
        <source>Sync failed
</source>
        <translation>Ошибка синхронизации
</translation>
    </message>
    <message>
        <source>Please select a head before starting the motor.</source>
        <translation>Перед запуском двигателя выберите головку.</translation>
    </message>
    <message>
        <source>Verifying Smart Head</source>
        <translation>Проверка интеллектуальной головки</translation>
    </message>
    <message>
        <source>Smart head initialization</source>
        <translation>Инициализация интеллектуальной головки</translation>
    </message>
    <message>
        <source>Smart head initialization
Stopping motor</source>
        <translation>Инициализация интеллектуальной головки
Остановка двигателя</translation>
    </message>
    <message>
        <source>Reading from Smart Head</source>
        <translation>Чтение интеллектуальной головки</translation>
    </message>
    <message>
        <source>Reading Smart Head Backup</source>
        <translation>Чтение резервной копии интеллектуальной головки</translation>
    </message>
    <message>
        <source>Timeout while reading from Smart Head</source>
        <translation>Тайм-аут при чтении интеллектуальной головки</translation>
    </message>
    <message>
        <source>Finished verifying Smart Head</source>
        <translation>Проверка интеллектуальной головки завершена</translation>
    </message>
    <message>
        <source>Finished reading from Smart Head</source>
        <translation>Чтение интеллектуальной головки завершено</translation>
    </message>
    <message>
        <source>Verifying from Smart Head Failed</source>
        <translation>Ошибка проверки интеллектуальной головки</translation>
    </message>
    <message>
        <source>Reading from Smart Head Failed</source>
        <translation>Ошибка чтения интеллектуальной головки</translation>
    </message>
    <message>
        <source>Restoring last good data to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>Восстановление последних исправных данных в интеллектуальной головке.

Не отсоединяйте головку и не отключайте питание.</translation>
    </message>
    <message>
        <source>Writing to Smart Head.

Do not disconnect Smart Head or disconnect power.</source>
        <translation>Запись в интеллектуальную головку.

Не отсоединяйте головку и не отключайте питание.</translation>
    </message>
    <message>
        <source>Error while writing to Smart Head. Plug smart head back in and press OK.</source>
        <translation>Ошибка записи в интеллектуальную головку. Подключите головку снова и нажмите OK.</translation>
    </message>
    <message>
        <source>Writing to Smart Head complete</source>
        <translation>Запись в интеллектуальную головку завершена</translation>
    </message>
</context>
</TS>
