<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppCalData</name>
    <message>
        <source>Cal Data</source>
        <translation>Данные калибр.</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Выбор устройства</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Тип давления</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Piston Cylinder Serial Number</source>
        <translation>Сер. номер поршня-цилиндра</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Ноль</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Date of Cal</source>
        <translation>Дата калибр.</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Сертификат</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>Восстановить завод. калибр.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Температура головки</translation>
    </message>
    <message>
        <source>No Probe Found</source>
        <translation>Датчик не найден</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Давление окружающей среды</translation>
    </message>
    <message>
        <source>No Sensor Found</source>
        <translation>Сенсор не найден</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Температура окружающей среды</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Относительная влажность</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Барометр</translation>
    </message>
    <message>
        <source>No Barometer Found</source>
        <translation>Барометр не найден</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Датчик вакуума</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Избыточное</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Абсолютное</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Нет даты</translation>
    </message>
    <message>
        <source>No Head Selected</source>
        <translation>Головка не выбрана</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>Восстановить заводскую калибровку?</translation>
    </message>
    <message>
        <source>Save head data?</source>
        <translation>Сохранить данные головки?</translation>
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
        <source>Error restoring factory calibration</source>
        <translation>Ошибка восстановления заводской калибровки</translation>
    </message>
</context>
<context>
    <name>AppCalibrate</name>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*Заводская калибровка*</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Головка</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Температура головки</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Давление окружающей среды</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Температура окружающей среды</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Влажность окружающей среды</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Барометр</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Датчик вакуума</translation>
    </message>
    <message>
        <source>One Point Cal</source>
        <translation>Калибровка по одной точке</translation>
    </message>
    <message>
        <source>Two Point Cal</source>
        <translation>Калибровка по двум точкам</translation>
    </message>
    <message>
        <source>Linearization</source>
        <translation>Линеаризация</translation>
    </message>
    <message>
        <source>As Found / Live</source>
        <translation>Как найдено / Текущее</translation>
    </message>
    <message>
        <source>Number of Points</source>
        <translation>Число точек</translation>
    </message>
    <message>
        <source>Reference Direction</source>
        <translation>Направление эталона</translation>
    </message>
    <message>
        <source>Reading Direction</source>
        <translation>Направление показаний</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Pressure Type</source>
        <translation>Тип давления</translation>
    </message>
    <message>
        <source>Clear Existing Linearity</source>
        <translation>Удалить текущую линейность</translation>
    </message>
    <message>
        <source>Restore Factory Linearity</source>
        <translation>Восстановить заводскую линейность</translation>
    </message>
    <message>
        <source> ↑Reference</source>
        <translation> ↑Эталон</translation>
    </message>
    <message>
        <source> ↑Reading</source>
        <translation> ↑Показание</translation>
    </message>
    <message>
        <source> ↓Reference</source>
        <translation> ↓Эталон</translation>
    </message>
    <message>
        <source> ↓Reading</source>
        <translation> ↓Показание</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Настроить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Сегмент</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Эталон</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Показание</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Текущее</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Restore Factory Cal</source>
        <translation>Восстановить заводскую калибровку</translation>
    </message>
    <message>
        <source>Low Point</source>
        <translation>Нижняя точка</translation>
    </message>
    <message>
        <source>High Point</source>
        <translation>Верхняя точка</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Избыточное</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Абсолютное</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>Двунаправленное</translation>
    </message>
    <message>
        <source>Linearization not allowed in emulation mode</source>
        <translation>Линеаризация недоступна в режиме эмуляции</translation>
    </message>
    <message>
        <source>Reference should be vented for gauge linearization</source>
        <translation>Для линеаризации избыточного давления эталон должен быть открыт в атмосферу</translation>
    </message>
    <message>
        <source>Reference should be pumped down for absolute linearization</source>
        <translation>Для линеаризации абсолютного давления эталон должен быть откачан</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>Внимание! Изменения линейности будут потеряны.

Продолжить?</translation>
    </message>
    <message>
        <source>Please set local gravity before calibrating.  Set value now?</source>
        <translation>Перед калибровкой задайте местное ускорение свободного падения.  Задать значение сейчас?</translation>
    </message>
    <message>
        <source>Upscale/Downscale</source>
        <translation>Вверх/Вниз</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Как найдено</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Выберите устройство</translation>
    </message>
    <message>
        <source>One point cal successful</source>
        <translation>Калибровка по одной точке выполнена</translation>
    </message>
    <message>
        <source>One point cal failed</source>
        <translation>Ошибка калибровки по одной точке</translation>
    </message>
    <message>
        <source>Cal Error: Data entry incomplete</source>
        <translation>Ошибка калибровки: ввод данных не завершён</translation>
    </message>
    <message>
        <source>Two point calibration successful</source>
        <translation>Калибровка по двум точкам выполнена</translation>
    </message>
    <message>
        <source>Two point calibration could not be saved</source>
        <translation>Не удалось сохранить калибровку по двум точкам</translation>
    </message>
    <message>
        <source>Restore factory zero?</source>
        <translation>Восстановить заводской ноль?</translation>
    </message>
    <message>
        <source>Restore factory zero and span?</source>
        <translation>Восстановить заводские ноль и диапазон?</translation>
    </message>
    <message>
        <source>Error restoring
factory calibration</source>
        <translation>Ошибка восстановления
заводской калибровки</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Относительная влажность</translation>
    </message>
    <message>
        <source>: One Point</source>
        <translation>: Одна точка</translation>
    </message>
    <message>
        <source>: Two Point</source>
        <translation>: Две точки</translation>
    </message>
    <message>
        <source>No failure occurred</source>
        <translation>Ошибок нет</translation>
    </message>
    <message>
        <source>Difference in actual pressures too small</source>
        <translation>Слишком малая разница фактических давлений</translation>
    </message>
    <message>
        <source>Span adjustment out of range</source>
        <translation>Коррекция диапазона вне пределов</translation>
    </message>
    <message>
        <source>Zero adjustment out of range</source>
        <translation>Коррекция нуля вне пределов</translation>
    </message>
    <message>
        <source>Zero adjustment could not be set</source>
        <translation>Не удалось задать коррекцию нуля</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Cal Error: Unable to adjust. Check input data</source>
        <translation>Ошибка калибровки: настройка невозможна. Проверьте введённые данные</translation>
    </message>
    <message>
        <source>Cal Error: Segment discontinuity</source>
        <translation>Ошибка калибровки: разрыв сегмента</translation>
    </message>
    <message>
        <source>Head linearity coefficients out of tolerance, please re-linearize.</source>
        <translation>Коэффициенты линейности головки вне допуска, выполните линеаризацию заново.</translation>
    </message>
    <message>
        <source>Cal Error: Invalid head selected</source>
        <translation>Ошибка калибровки: выбрана недопустимая головка</translation>
    </message>
    <message>
        <source>Command not supported for device</source>
        <translation>Команда не поддерживается для устройства</translation>
    </message>
    <message>
        <source>Clear existing
linearity correction?</source>
        <translation>Удалить текущую
коррекцию линейности?</translation>
    </message>
    <message>
        <source>Restore factory calibration?</source>
        <translation>Восстановить заводскую калибровку?</translation>
    </message>
    <message>
        <source>Default values
loaded successfully</source>
        <translation>Значения по умолчанию
успешно загружены</translation>
    </message>
    <message>
        <source>Error clearing
existing linearity</source>
        <translation>Ошибка удаления
текущей линейности</translation>
    </message>
    <message>
        <source>Restored factory linearity</source>
        <translation>Заводская линейность восстановлена</translation>
    </message>
    <message>
        <source>Error restoring
factory linearity</source>
        <translation>Ошибка восстановления
заводской линейности</translation>
    </message>
    <message>
        <source>Would you like to clear this point?</source>
        <translation>Очистить эту точку?</translation>
    </message>
    <message>
        <source>↑Reference</source>
        <translation>↑Эталон</translation>
    </message>
    <message>
        <source>↑Reading</source>
        <translation>↑Показание</translation>
    </message>
    <message>
        <source>↓Reference</source>
        <translation>↓Эталон</translation>
    </message>
    <message>
        <source>↓Reading</source>
        <translation>↓Показание</translation>
    </message>
    <message>
        <source>This device does not support linearity</source>
        <translation>Это устройство не поддерживает линейность</translation>
    </message>
    <message>
        <source>Linearity calculation succeeded.
Press save</source>
        <translation>Расчёт линейности выполнен.
Нажмите «Сохранить»</translation>
    </message>
    <message>
        <source>Linearity calculation failure:</source>
        <translation>Ошибка расчёта линейности:</translation>
    </message>
    <message>
        <source>Linearity adjustment saved</source>
        <translation>Настройка линейности сохранена</translation>
    </message>
    <message>
        <source>Linearity save failure:<byte value="xd"/>
See error log</source>
        <translation>Ошибка сохранения линейности:<byte value="xd"/>
См. журнал ошибок</translation>
    </message>
</context>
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
    <name>AppDisplay</name>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Bar Graph</source>
        <translation>Шкала</translation>
    </message>
    <message>
        <source>Tare</source>
        <translation>Тара</translation>
    </message>
    <message>
        <source>Uptime Clock</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Настройки экрана</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
</context>
<context>
    <name>AppEmmSettings</name>
    <message>
        <source>Limits</source>
        <translation>Пределы</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Точный</translation>
    </message>
    <message>
        <source>Industrial</source>
        <translation>Промышленный</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Давление среды</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Температура среды</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Отн. влажность</translation>
    </message>
    <message>
        <source>Head Temperature</source>
        <translation>Температура головки</translation>
    </message>
    <message>
        <source>Pressure Stable</source>
        <translation>Давление стабильно</translation>
    </message>
    <message>
        <source>Pressure Stable Delay</source>
        <translation>Задержка стабильности</translation>
    </message>
    <message>
        <source>Stable Vacuum</source>
        <translation>Вакуум стабилен</translation>
    </message>
    <message>
        <source>Not every limit of this set
could be applied</source>
        <translation>Не все пределы этого набора
удалось применить</translation>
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
    <name>AppHome</name>
    <message>
        <source>Uncertainty</source>
        <translation>Неопределённость</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Пик</translation>
    </message>
    <message>
        <source>Head Temp</source>
        <translation>Темп. головки</translation>
    </message>
    <message>
        <source>Ambient Temp</source>
        <translation>Темп. среды</translation>
    </message>
    <message>
        <source>Ambient Humidity</source>
        <translation>Влажность среды</translation>
    </message>
    <message>
        <source>Ambient Press</source>
        <translation>Давл. среды</translation>
    </message>
    <message>
        <source>Residual Press</source>
        <translation>Остат. давл.</translation>
    </message>
    <message>
        <source>Alt Units</source>
        <translation>Доп. ед.</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>Gas Density</source>
        <translation>Плотн. газа</translation>
    </message>
    <message>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>Temp Corr</source>
        <translation>Попр. темп.</translation>
    </message>
    <message>
        <source>Gravity Corr</source>
        <translation>Попр. тяжести</translation>
    </message>
    <message>
        <source>Density Corr</source>
        <translation>Попр. плотности</translation>
    </message>
    <message>
        <source>P/C param</source>
        <translation>Парам. П/Ц</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Скорость</translation>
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
        <translation>Время с нуля</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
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
        <translation>Главная</translation>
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
        <translation>Обнуление невозможно
Датчик нагрузки занят</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell unstable</source>
        <translation>Обнуление невозможно
Датчик нагрузки нестабилен</translation>
    </message>
    <message>
        <source>Unable to zero
Residual pressure too high</source>
        <translation>Обнуление невозможно
Остаточное давление слишком высокое</translation>
    </message>
    <message>
        <source>Unable to span
Load cell busy</source>
        <translation>Калибровка диапазона невозможна
Датчик нагрузки занят</translation>
    </message>
    <message>
        <source>Unable to span
Load cell unstable</source>
        <translation>Калибровка диапазона невозможна
Датчик нагрузки нестабилен</translation>
    </message>
    <message>
        <source>Warning! Motor not running and load present on load cell.
Continue?</source>
        <translation>Внимание! Двигатель не работает, на датчике нагрузка.
Продолжить?</translation>
    </message>
    <message>
        <source>Warning! Motor not running.
Continue?</source>
        <translation>Внимание! Двигатель не работает.
Продолжить?</translation>
    </message>
    <message>
        <source>Warning! Load present on load cell.
Continue?</source>
        <translation>Внимание! На датчике нагрузка.
Продолжить?</translation>
    </message>
    <message>
        <source>Initializing BiDirectional process</source>
        <translation>Запуск двунаправленного процесса</translation>
    </message>
    <message>
        <source>Current Emulation Zero is valid</source>
        <translation>Текущий эмулированный ноль действителен</translation>
    </message>
    <message>
        <source>Pump down vacuum side to between 2 Pa and 20 Pa</source>
        <translation>Откачайте вакуумную сторону до 2–20 Па</translation>
    </message>
    <message>
        <source>Initiate Load Cell Span when vacuum stable</source>
        <translation>Запустите калибровку диапазона при стабильном вакууме</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Span to complete</source>
        <translation>Ожидание завершения калибровки диапазона</translation>
    </message>
    <message>
        <source>Initiate Load Cell Zero</source>
        <translation>Запустите обнуление датчика нагрузки</translation>
    </message>
    <message>
        <source>Waiting for Load Cell Zero to complete</source>
        <translation>Ожидание завершения обнуления</translation>
    </message>
    <message>
        <source>Vent Pressure side to atmosphere</source>
        <translation>Соедините сторону давления с атмосферой</translation>
    </message>
    <message>
        <source>Press Emulation Zero button when pressure stable</source>
        <translation>Нажмите кнопку эмулированного нуля при стабильном давлении</translation>
    </message>
    <message>
        <source>BiDirectional process success</source>
        <translation>Двунаправленный процесс успешен</translation>
    </message>
    <message>
        <source>BiDirectional process failed</source>
        <translation>Двунаправленный процесс не удался</translation>
    </message>
    <message>
        <source>BiDirectional process aborted</source>
        <translation>Двунаправленный процесс прерван</translation>
    </message>
    <message>
        <source>Unable to zero
Load cell offline</source>
        <translation>Обнуление невозможно
Датчик нагрузки отключён</translation>
    </message>
    <message>
        <source>Unable to zero
Check load cell</source>
        <translation>Обнуление невозможно
Проверьте датчик нагрузки</translation>
    </message>
    <message>
        <source>Unable to span
Load cell offline</source>
        <translation>Калибровка диапазона невозможна
Датчик нагрузки отключён</translation>
    </message>
    <message>
        <source>Unable to span
Check load cell</source>
        <translation>Калибровка диапазона невозможна
Проверьте датчик нагрузки</translation>
    </message>
    <message>
        <source>Unable to zero
Pressure must be below:
</source>
        <translation>Обнуление невозможно
Давление должно быть ниже:
</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Абсолютное</translation>
    </message>
    <message>
        <source>Zero against the barometer?</source>
        <translation>Обнулить по барометру?</translation>
    </message>
    <message>
        <source>Clear emulated zero?</source>
        <translation>Сбросить эмулированный ноль?</translation>
    </message>
    <message>
        <source>Check head is vented to atmosphere</source>
        <translation>Проверьте, что головка сообщена с атмосферой</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Избыточное</translation>
    </message>
    <message>
        <source>Bi-Directional</source>
        <translation>Двунаправленное</translation>
    </message>
    <message>
        <source>Differential</source>
        <translation>Дифференциальное</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Барометр</translation>
    </message>
    <message>
        <source>Please set local gravity before using.  Set value now?</source>
        <translation>Перед работой задайте местное ускорение свободного падения.  Задать сейчас?</translation>
    </message>
    <message>
        <source>NO HEAD SELECTED</source>
        <translation>ГОЛОВКА НЕ ВЫБРАНА</translation>
    </message>
    <message>
        <source>INVALID</source>
        <translation>НЕДЕЙСТВ.</translation>
    </message>
    <message>
        <source>New head installed, would you like to reinitialize loadcell?</source>
        <translation>Установлена новая головка. Перезапустить датчик нагрузки?</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Барометр</translation>
    </message>
    <message>
        <source>Head 2 bar absolute</source>
        <translation>Головка 2 бар абс.</translation>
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
        <translation>Датчик вакуума</translation>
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
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>AppLoadCellService</name>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Показание</translation>
    </message>
    <message>
        <source>Turn load cell off</source>
        <translation>Выключить тензодатчик</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Load Cell</source>
        <translation>Тензодатчик</translation>
    </message>
    <message>
        <source>  Status:</source>
        <translation>  Состояние:</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Двигатель</translation>
    </message>
    <message>
        <source>Lubrication Valves</source>
        <translation>Клапаны смазки</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Головка</translation>
    </message>
    <message>
        <source>Atm</source>
        <translation>Атм</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Левый</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правый</translation>
    </message>
    <message>
        <source>Motor Limit:</source>
        <translation>Предел двигателя:</translation>
    </message>
    <message>
        <source>Peak (mA):</source>
        <translation>Пик (мА):</translation>
    </message>
    <message>
        <source>Current (mA):</source>
        <translation>Ток (мА):</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>&lt;value&gt;</source>
        <translation>&lt;значение&gt;</translation>
    </message>
    <message>
        <source>Initializing load cell: Step %1 of %2</source>
        <translation>Инициализация тензодатчика: шаг %1 из %2</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Load cell online</source>
        <translation>Тензодатчик в работе</translation>
    </message>
    <message>
        <source>Load cell performing zero</source>
        <translation>Тензодатчик выполняет обнуление</translation>
    </message>
    <message>
        <source>Load cell performing span</source>
        <translation>Тензодатчик выполняет калибровку диапазона</translation>
    </message>
    <message>
        <source>Load cell performing tare</source>
        <translation>Тензодатчик выполняет тарирование</translation>
    </message>
    <message>
        <source>Load cell performing calibration test</source>
        <translation>Тензодатчик выполняет проверку калибровки</translation>
    </message>
    <message>
        <source>Load cell offline</source>
        <translation>Тензодатчик отключён</translation>
    </message>
    <message>
        <source>Turn load cell on</source>
        <translation>Включить тензодатчик</translation>
    </message>
    <message>
        <source>Instructions:

1. Connect service panel to control board.
2. Press push button on control board.
3. Turn load cell off.
4. Perform external calibration or service.
5. When complete, disconnect service panel.
6. Turn load cell on.</source>
        <translation>Инструкция:

1. Подключите сервисную панель к плате управления.
2. Нажмите кнопку на плате управления.
3. Выключите тензодатчик.
4. Выполните внешнюю калибровку или обслуживание.
5. По окончании отключите сервисную панель.
6. Включите тензодатчик.</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Не подключён</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Spinning up</source>
        <translation>Разгон</translation>
    </message>
    <message>
        <source>Spinning down</source>
        <translation>Остановка</translation>
    </message>
    <message>
        <source>Error: spinning down, current too high</source>
        <translation>Ошибка: остановка, слишком большой ток</translation>
    </message>
    <message>
        <source>Sync Error: spinning down, motor out of sync</source>
        <translation>Ошибка синхронизации: остановка, двигатель рассинхронизирован</translation>
    </message>
    <message>
        <source>Error: not connected</source>
        <translation>Ошибка: не подключён</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Отсутствуют</translation>
    </message>
    <message>
        <source>To atmosphere</source>
        <translation>В атмосферу</translation>
    </message>
    <message>
        <source>To head</source>
        <translation>К головке</translation>
    </message>
    <message>
        <source>%1 Valve Def</source>
        <translation>Клапан %1 осн</translation>
    </message>
    <message>
        <source>%1 Valve Alt</source>
        <translation>Клапан %1 альт</translation>
    </message>
</context>
<context>
    <name>AppMassCal</name>
    <message>
        <source>Mass Calibration</source>
        <translation>Калибровка массы</translation>
    </message>
    <message>
        <source>Restore Factory</source>
        <translation>Восст. заводскую</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Инициализация</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Ноль</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>*Factory Calibration*</source>
        <translation>*Заводская калибровка*</translation>
    </message>
    <message>
        <source>Reference (kg)</source>
        <translation>Эталон (кг)</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Downscale</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Сегмент</translation>
    </message>
    <message>
        <source>Slope</source>
        <translation>Наклон</translation>
    </message>
    <message>
        <source>Intercept</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Add a %1kg mass to the stack.  Press button when stable</source>
        <translation>Добавьте груз %1 кг в стопку.  Нажмите кнопку, когда показание стабильно</translation>
    </message>
    <message>
        <source>Remove a %1kg mass from the stack.  Press button when stable</source>
        <translation>Снимите груз %1 кг со стопки.  Нажмите кнопку, когда показание стабильно</translation>
    </message>
    <message>
        <source>Invalid point selected. Aborting calibration</source>
        <translation>Выбрана неверная точка. Калибровка прервана</translation>
    </message>
    <message>
        <source>Data entry complete.</source>
        <translation>Ввод данных завершён.</translation>
    </message>
    <message>
        <source>Press Save</source>
        <translation>Нажмите «Сохранить»</translation>
    </message>
    <message>
        <source>Update reference values as necessary. Press Next when done</source>
        <translation>При необходимости измените эталонные значения. Затем нажмите «Далее»</translation>
    </message>
    <message>
        <source>Factory calibration not enabled</source>
        <translation>Заводская калибровка не разрешена</translation>
    </message>
    <message>
        <source>Calibration screen locked</source>
        <translation>Экран калибровки заблокирован</translation>
    </message>
    <message>
        <source>Linearity failed.</source>
        <translation>Ошибка линейности.</translation>
    </message>
    <message>
        <source>Linearity save failed.</source>
        <translation>Не удалось сохранить линейность.</translation>
    </message>
    <message>
        <source>Linearity save successful.</source>
        <translation>Линейность успешно сохранена.</translation>
    </message>
    <message>
        <source>Remove pedestal, then press Initialize</source>
        <translation>Снимите подставку и нажмите «Инициализация»</translation>
    </message>
    <message>
        <source>Remove weights and pedestal, then press Initialize</source>
        <translation>Снимите грузы и подставку и нажмите «Инициализация»</translation>
    </message>
    <message>
        <source>Reset all mass calibration?</source>
        <translation>Сбросить всю калибровку массы?</translation>
    </message>
    <message>
        <source>Restore factory mass calibration?</source>
        <translation>Восстановить заводскую калибровку массы?</translation>
    </message>
    <message>
        <source>Reset all
mass calibration</source>
        <translation>Вся калибровка
массы сброшена</translation>
    </message>
    <message>
        <source>Error resetting factory
mass calibration</source>
        <translation>Ошибка сброса заводской
калибровки массы</translation>
    </message>
    <message>
        <source>Restored factory
mass calibration</source>
        <translation>Заводская калибровка
массы восстановлена</translation>
    </message>
    <message>
        <source>Error restoring factory
mass calibration</source>
        <translation>Ошибка восстановления заводской
калибровки массы</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Показание</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Сбросить всё</translation>
    </message>
    <message>
        <source>Mass calibration complete</source>
        <translation>Калибровка массы завершена</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
    <message>
        <source>Initializing load cell</source>
        <translation>Инициализация весового датчика</translation>
    </message>
    <message>
        <source>Error: timed out during initialization</source>
        <translation>Ошибка: истекло время инициализации</translation>
    </message>
    <message>
        <source>Powered off load cell</source>
        <translation>Весовой датчик выключен</translation>
    </message>
    <message>
        <source>Powering on load cell</source>
        <translation>Включение весового датчика</translation>
    </message>
    <message>
        <source>Powered on load cell</source>
        <translation>Весовой датчик включён</translation>
    </message>
    <message>
        <source>Initialization complete.</source>
        <translation>Инициализация завершена.</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Осталось времени</translation>
    </message>
    <message>
        <source>Loading Internal Weight On Platform</source>
        <translation>Внутренний груз ставится на платформу</translation>
    </message>
    <message>
        <source>Loadcell exercise complete.

Waiting to Span.</source>
        <translation>Тренировка датчика завершена.

Ожидание калибровки диапазона.</translation>
    </message>
    <message>
        <source>Span complete.

Waiting to Zero.</source>
        <translation>Калибровка диапазона завершена.

Ожидание обнуления.</translation>
    </message>
    <message>
        <source>Error: timed out during zero process</source>
        <translation>Ошибка: истекло время обнуления</translation>
    </message>
    <message>
        <source>Zero process failed.  Please try again</source>
        <translation>Обнуление не удалось.  Повторите попытку</translation>
    </message>
    <message>
        <source>Zero complete.

</source>
        <translation>Обнуление завершено.

</translation>
    </message>
    <message>
        <source>Update reference values as necessary.  Press next when done</source>
        <translation>При необходимости измените эталонные значения.  Затем нажмите «Далее»</translation>
    </message>
    <message>
        <source>Perform upscale calibration only?</source>
        <translation>Выполнить калибровку только вверх?</translation>
    </message>
    <message>
        <source>Remove head and install pedestal.  Then press Initialize.</source>
        <translation>Снимите головку и установите подставку.  Затем нажмите «Инициализация».</translation>
    </message>
    <message>
        <source>Press button in Upscale column when stable</source>
        <translation>Нажмите кнопку в столбце «Вверх», когда показание стабильно</translation>
    </message>
</context>
<context>
    <name>AppRemote</name>
    <message>
        <source>Command Set</source>
        <translation>Набор команд</translation>
    </message>
    <message>
        <source>Termination Char</source>
        <translation>Символ окончания</translation>
    </message>
    <message>
        <source>GPIB Address</source>
        <translation>Адрес GPIB</translation>
    </message>
    <message>
        <source>BAUD</source>
        <translation>БОД</translation>
    </message>
    <message>
        <source>Serial Format</source>
        <translation>Формат порта</translation>
    </message>
    <message>
        <source>Echo</source>
        <translation>Эхо</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Маска сети</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>Удалённое управление</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>ODD</source>
        <translation>НЕЧЁТ</translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation>ЧЁТ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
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
    <name>AppSettings</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>User 1 base units</source>
        <translation>Базовая единица польз. 1</translation>
    </message>
    <message>
        <source>User 1 multiplier</source>
        <translation>Множитель польз. 1</translation>
    </message>
    <message>
        <source>User 2 base units</source>
        <translation>Базовая единица польз. 2</translation>
    </message>
    <message>
        <source>User 2 multiplier</source>
        <translation>Множитель польз. 2</translation>
    </message>
    <message>
        <source>Barometric Pressure Units</source>
        <translation>Единицы барометрического давления</translation>
    </message>
    <message>
        <source>Temperature Units</source>
        <translation>Единицы температуры</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
</context>
<context>
    <name>AppTouchscreenCalibration</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please press the center of each target</source>
        <translation>Нажмите в центр каждой мишени</translation>
    </message>
    <message>
        <source>Touchscreen calibration successful</source>
        <translation>Калибровка сенсорного экрана выполнена</translation>
    </message>
    <message>
        <source>Touchscreen calibration failed</source>
        <translation>Калибровка сенсорного экрана не выполнена</translation>
    </message>
</context>
<context>
    <name>AppTroubleshoot</name>
    <message>
        <source>Error History</source>
        <translation>Журнал ошибок</translation>
    </message>
    <message>
        <source>Remote History</source>
        <translation>Журнал удалённых команд</translation>
    </message>
    <message>
        <source>Troubleshoot</source>
        <translation>Диагностика</translation>
    </message>
</context>
<context>
    <name>AppUpgrade</name>
    <message>
        <source>Instrument</source>
        <translation>Прибор</translation>
    </message>
    <message>
        <source>GPIB</source>
        <translation>GPIB</translation>
    </message>
    <message>
        <source>Sensor Board</source>
        <translation>Плата датчиков</translation>
    </message>
    <message>
        <source>USB Drive &gt; Head Data</source>
        <translation>USB-накопитель &gt; Данные головки</translation>
    </message>
    <message>
        <source>Head Data &gt; USB Drive</source>
        <translation>Данные головки &gt; USB-накопитель</translation>
    </message>
    <message>
        <source>Eject USB Drive</source>
        <translation>Извлечь USB-накопитель</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Writing to NTFS drives is not supported</source>
        <translation>Запись на диски NTFS не поддерживается</translation>
    </message>
    <message>
        <source>Cannot write to USB drive</source>
        <translation>Невозможно записать на USB-накопитель</translation>
    </message>
    <message>
        <source>Copy all files from USB?</source>
        <translation>Копировать все файлы с USB?</translation>
    </message>
    <message>
        <source>Copy all files to USB?</source>
        <translation>Копировать все файлы на USB?</translation>
    </message>
    <message>
        <source>Copying head files from instrument to USB.</source>
        <translation>Копирование файлов головок с прибора на USB.</translation>
    </message>
    <message>
        <source>No USB drive found</source>
        <translation>USB-накопитель не найден</translation>
    </message>
    <message>
        <source>Copied %1 file(s), %2 failed</source>
        <translation>Скопировано файлов: %1, с ошибкой: %2</translation>
    </message>
    <message>
        <source>Successfully copied %1 file(s)</source>
        <translation>Успешно скопировано файлов: %1</translation>
    </message>
    <message>
        <source>No files to copy</source>
        <translation>Нет файлов для копирования</translation>
    </message>
    <message>
        <source>Copying head files from USB to instrument.</source>
        <translation>Копирование файлов головок с USB на прибор.</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>Разблокируйте калибровку, чтобы копировать файлы головок с USB</translation>
    </message>
    <message>
        <source>Unable to copy head files from USB.  Maximum allowed is %1</source>
        <translation>Невозможно скопировать файлы головок с USB.  Допустимый максимум: %1</translation>
    </message>
    <message>
        <source>No free head slot: copied %1 file(s)</source>
        <translation>Нет свободного места для головки: скопировано файлов: %1</translation>
    </message>
    <message>
        <source>No valid head data files found</source>
        <translation>Действительные файлы данных головки не найдены</translation>
    </message>
    <message>
        <source>Ejecting USB drive</source>
        <translation>Извлечение USB-накопителя</translation>
    </message>
    <message>
        <source>Unable to eject USB drive</source>
        <translation>Невозможно извлечь USB-накопитель</translation>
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
    <name>InputAsFoundLive</name>
    <message>
        <source>Select As Found/Live</source>
        <translation>Выбор: найдено/текущие</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Как найдено</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Текущие</translation>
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
    <name>InputConfiguration</name>
    <message>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Configuration 1</source>
        <translation>Конфигурация 1</translation>
    </message>
    <message>
        <source>Configuration 2</source>
        <translation>Конфигурация 2</translation>
    </message>
    <message>
        <source>Configuration 3</source>
        <translation>Конфигурация 3</translation>
    </message>
    <message>
        <source>Configuration 4</source>
        <translation>Конфигурация 4</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>InputDevice</name>
    <message>
        <source>Head</source>
        <translation>Головка</translation>
    </message>
    <message>
        <source>Head Temp Probe</source>
        <translation>Датчик температуры головки</translation>
    </message>
    <message>
        <source>Ambient Pressure</source>
        <translation>Давление окружающей среды</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Температура окружающей среды</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Относительная влажность</translation>
    </message>
    <message>
        <source>Barometer</source>
        <translation>Барометр</translation>
    </message>
    <message>
        <source>Vacuum Sensor</source>
        <translation>Датчик вакуума</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Выбор устройства</translation>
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
    <name>InputDirection</name>
    <message>
        <source>Select Cal Direction</source>
        <translation>Выбор направления кал.</translation>
    </message>
    <message>
        <source>Upscale</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Upscale/Downscale</source>
        <translation>Вверх/Вниз</translation>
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
    <name>InputFiles</name>
    <message>
        <source>Select File</source>
        <translation>Выберите файл</translation>
    </message>
    <message>
        <source>Copying head data file to USB.</source>
        <translation>Копирование файла данных головки на USB.</translation>
    </message>
    <message>
        <source>Successfully copied one file to USB</source>
        <translation>Один файл успешно скопирован на USB</translation>
    </message>
    <message>
        <source>Error: unable to copy file to USB</source>
        <translation>Ошибка: невозможно скопировать файл на USB</translation>
    </message>
    <message>
        <source>Copying head data file from USB.</source>
        <translation>Копирование файла данных головки с USB.</translation>
    </message>
    <message>
        <source>Unlock calibration to copy head files from USB</source>
        <translation>Разблокируйте калибровку, чтобы копировать файлы головок с USB</translation>
    </message>
    <message>
        <source>Error: head file version not recognized. File not copied</source>
        <translation>Ошибка: версия файла головки не распознана. Файл не скопирован</translation>
    </message>
    <message>
        <source>Error: invalid file selected. File not copied from USB</source>
        <translation>Ошибка: выбран недопустимый файл. Файл не скопирован с USB</translation>
    </message>
    <message>
        <source>Successfully copied one file from USB</source>
        <translation>Один файл успешно скопирован с USB</translation>
    </message>
    <message>
        <source>Error: unable to copy file from USB</source>
        <translation>Ошибка: невозможно скопировать файл с USB</translation>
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
    <name>InputKnUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Выбор единиц</translation>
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
    <name>InputMenu</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Warning! Changes will be lost.

Continue?</source>
        <translation>Внимание! Изменения будут потеряны.

Продолжить?</translation>
    </message>
    <message>
        <source>Warning! Linearity changes will be lost.

Continue?</source>
        <translation>Внимание! Изменения линейности будут потеряны.

Продолжить?</translation>
    </message>
    <message>
        <source>Restart load cell?</source>
        <translation>Перезапустить тензодатчик?</translation>
    </message>
    <message>
        <source>Perform touchscreen calibration?</source>
        <translation>Выполнить калибровку сенсорного экрана?</translation>
    </message>
</context>
<context>
    <name>InputModel</name>
    <message>
        <source>Select Model</source>
        <translation>Выбор модели</translation>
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
        <translation>Выбор направления двигателя</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>По часовой стрелке</translation>
    </message>
    <message>
        <source>Counterclockwise</source>
        <translation>Против часовой стрелки</translation>
    </message>
</context>
<context>
    <name>InputMotorType</name>
    <message>
        <source>Select Motor Type</source>
        <translation>Выбор типа двигателя</translation>
    </message>
    <message>
        <source>Brushed</source>
        <translation>Коллекторный</translation>
    </message>
    <message>
        <source>Brushless</source>
        <translation>Бесколлекторный</translation>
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
    <name>InputOption</name>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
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
    <name>InputPressureType</name>
    <message>
        <source>Select Pressure Type</source>
        <translation>Выбор типа давления</translation>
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
        <source>Bi Directional</source>
        <translation>Двунаправленное</translation>
    </message>
</context>
<context>
    <name>InputRateUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Выбор единиц</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>3 Hours</source>
        <translation>3 часа</translation>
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
    <name>InputTempUnits</name>
    <message>
        <source>Select Units</source>
        <translation>Выбор единиц</translation>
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
    <message>
        <source>Zero not performed.</source>
        <translation>Обнуление не выполнено.</translation>
    </message>
    <message>
        <source>Zero upper limit exceeded.</source>
        <translation>Превышен верхний предел обнуления.</translation>
    </message>
    <message>
        <source>Zero lower limit exceeded.</source>
        <translation>Превышен нижний предел обнуления.</translation>
    </message>
    <message>
        <source>Zero process timeout.</source>
        <translation>Тайм-аут обнуления.</translation>
    </message>
    <message>
        <source>Zero failed. Loadcell error.</source>
        <translation>Ошибка обнуления. Ошибка датчика веса.</translation>
    </message>
    <message>
        <source>Span process not started.</source>
        <translation>Калибровка диапазона не начата.</translation>
    </message>
    <message>
        <source>Span process error.</source>
        <translation>Ошибка калибровки диапазона.</translation>
    </message>
    <message>
        <source>Span process aborted.</source>
        <translation>Калибровка диапазона прервана.</translation>
    </message>
    <message>
        <source>Span process timeout.</source>
        <translation>Тайм-аут калибровки диапазона.</translation>
    </message>
    <message>
        <source>Span failed. Loadcell error.</source>
        <translation>Ошибка калибровки диапазона. Ошибка датчика веса.</translation>
    </message>
    <message>
        <source>Tare not performed.</source>
        <translation>Тарирование не выполнено.</translation>
    </message>
    <message>
        <source>Tare upper limit exceeded.</source>
        <translation>Превышен верхний предел тары.</translation>
    </message>
    <message>
        <source>Tare lower limit exceeded.</source>
        <translation>Превышен нижний предел тары.</translation>
    </message>
    <message>
        <source>Tare process timeout.</source>
        <translation>Тайм-аут тарирования.</translation>
    </message>
    <message>
        <source>Tare failed. Loadcell error.</source>
        <translation>Ошибка тарирования. Ошибка датчика веса.</translation>
    </message>
    <message>
        <source>Cal Test not performed.</source>
        <translation>Проверка калибровки не выполнена.</translation>
    </message>
    <message>
        <source>Cal Test not possible.</source>
        <translation>Проверка калибровки невозможна.</translation>
    </message>
    <message>
        <source>Cal Test aborted.</source>
        <translation>Проверка калибровки прервана.</translation>
    </message>
    <message>
        <source>Cal Test process timeout.</source>
        <translation>Тайм-аут проверки калибровки.</translation>
    </message>
    <message>
        <source>Cal Test failed. Loadcell error.</source>
        <translation>Ошибка проверки калибровки. Ошибка датчика веса.</translation>
    </message>
    <message>
        <source>Exercise process not started.</source>
        <translation>Тренировка не начата.</translation>
    </message>
    <message>
        <source>Exercise process timeout.</source>
        <translation>Тайм-аут тренировки.</translation>
    </message>
    <message>
        <source>Exercise process error.</source>
        <translation>Ошибка тренировки.</translation>
    </message>
    <message>
        <source>Exercise failed. Loadcell error.</source>
        <translation>Ошибка тренировки. Ошибка датчика веса.</translation>
    </message>
    <message>
        <source>Zero process started.</source>
        <translation>Обнуление начато.</translation>
    </message>
    <message>
        <source>Zero process successful.</source>
        <translation>Обнуление выполнено успешно.</translation>
    </message>
    <message>
        <source>Zero process failed.</source>
        <translation>Обнуление не удалось.</translation>
    </message>
    <message>
        <source>Span process started.</source>
        <translation>Калибровка диапазона начата.</translation>
    </message>
    <message>
        <source>Please stack weight :</source>
        <translation>Установите груз :</translation>
    </message>
    <message>
        <source>Span process successful.</source>
        <translation>Калибровка диапазона выполнена успешно.</translation>
    </message>
    <message>
        <source>Span process failed.</source>
        <translation>Калибровка диапазона не удалась.</translation>
    </message>
    <message>
        <source>Exercise Load Cell process started.</source>
        <translation>Тренировка датчика веса начата.</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Оставшееся время</translation>
    </message>
    <message>
        <source>Tare process started.</source>
        <translation>Тарирование начато.</translation>
    </message>
    <message>
        <source>Tare process successful.</source>
        <translation>Тарирование выполнено успешно.</translation>
    </message>
    <message>
        <source>Tare process failed.</source>
        <translation>Тарирование не удалось.</translation>
    </message>
    <message>
        <source>Cal Test process started.</source>
        <translation>Проверка калибровки начата.</translation>
    </message>
    <message>
        <source>Cal Test process successful.</source>
        <translation>Проверка калибровки выполнена успешно.</translation>
    </message>
    <message>
        <source>Cal Test process failed.</source>
        <translation>Проверка калибровки не удалась.</translation>
    </message>
</context>
</TS>
