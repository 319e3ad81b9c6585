<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AudioInput</name>
    <message>
        <source>The audio input offers no format an audio note can be stored in.</source>
        <translation>Аудиовход не предлагает формата, в котором можно сохранить аудиозаметку.</translation>
    </message>
    <message>
        <source>The audio input delivered no sound.</source>
        <translation>Аудиовход не передал никакого звука.</translation>
    </message>
</context>
<context>
    <name>AudioSource</name>
    <message>
        <source>This computer has no audio input. Connect a microphone and record the note again.</source>
        <translation>На этом компьютере нет аудиовхода. Подключите микрофон и запишите заметку снова.</translation>
    </message>
</context>
<context>
    <name>AutoDXF</name>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Оптическое выделение контуров</translation>
    </message>
</context>
<context>
    <name>AviFile</name>
    <message>
        <source>the file was not written to its end</source>
        <translation>файл не был записан до конца</translation>
    </message>
    <message>
        <source>the file has no index</source>
        <translation>у файла нет индекса</translation>
    </message>
    <message>
        <source>the file holds %1 of the %2 frames it declares</source>
        <translation>файл содержит %1 из %2 заявленных в нём кадров</translation>
    </message>
    <message>
        <source>the file holds no frame</source>
        <translation>в файле нет ни одного кадра</translation>
    </message>
    <message>
        <source>the program ended first</source>
        <translation>программа завершилась раньше</translation>
    </message>
    <message>
        <source>the file has no video stream header</source>
        <translation>в файле нет заголовка видеопотока</translation>
    </message>
    <message>
        <source>the file has no index of its parts</source>
        <translation>в файле нет индекса его частей</translation>
    </message>
</context>
<context>
    <name>BrelvantaCameraPreferences</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>Подходящее устройство не обнаружено</translation>
    </message>
</context>
<context>
    <name>BrelvantaCopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>Копировать файл</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Откуда:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Куда:</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Копировать все</translation>
    </message>
    <message>
        <source>Copy All Databases</source>
        <translation>Копировать все базы данных</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Сохранить копию как</translation>
    </message>
    <message>
        <source>Videos(*.avi)</source>
        <translation>Видео(*.avi)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Сохранить копию</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>Не удалось скопировать: место экспорта не выбрано.</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>экспортирован в</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>не удалось экспортировать в</translation>
    </message>
    <message>
        <source>%1 is still being copied to %2. Wait until that copy ends, or cancel it, and then save the next copy.</source>
        <translation>%1 ещё копируется в %2. Дождитесь окончания этого копирования или отмените его, затем сохраните следующую копию.</translation>
    </message>
    <message>
        <source>%1 being copied to %2</source>
        <translation>%1 копируется в %2</translation>
    </message>
    <message>
        <source>The databases folder %1 does not exist.</source>
        <translation>Папка баз данных %1 не существует.</translation>
    </message>
    <message>
        <source>The databases cannot be copied into their own folder %1. Choose a folder outside it.</source>
        <translation>Базы данных нельзя скопировать в их собственную папку %1. Выберите папку за её пределами.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Копирование отменено.</translation>
    </message>
    <message>
        <source>was exported, but not whole, to</source>
        <translation>экспортирован не полностью в</translation>
    </message>
</context>
<context>
    <name>BrelvantaDockWidget</name>
    <message>
        <source>Export As Excel/CSV</source>
        <translation>Экспорт в Excel/CSV</translation>
    </message>
</context>
<context>
    <name>BrelvantaHelp</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>The help file is not installed.
%1</source>
        <translation>Файл справки не установлен.
%1</translation>
    </message>
    <message>
        <source>The help file could not be opened.
%1</source>
        <translation>Не удалось открыть файл справки.
%1</translation>
    </message>
    <message>
        <source>No program on this computer could show the help page. The help pages are in the folder:
%1

Open %2 there with a web browser.</source>
        <translation>Ни одна программа на этом компьютере не смогла показать страницу справки. Страницы справки находятся в папке:
%1

Откройте там %2 в веб-браузере.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Причина: %1</translation>
    </message>
    <message>
        <source>Opening the help page %1 in the web browser...</source>
        <translation>Открывается страница справки %1 в веб-браузере...</translation>
    </message>
</context>
<context>
    <name>BrelvantaMainWindow</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Measurements data will be deleted.
Are you sure you want to continue?</source>
        <translation>Данные измерений будут удалены.
Вы действительно хотите продолжить?</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>Все элементы удалены.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>Имя папки</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid folder name. A folder name must not be empty, &quot;.&quot; or &quot;..&quot;, and must not contain &quot;/&quot;.</source>
        <translation>«%1» — недопустимое имя папки. Имя папки не может быть пустым, «.» или «..» и не может содержать «/».</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Переименовать папку</translation>
    </message>
    <message>
        <source>&apos; already exists. Choose a different folder name</source>
        <translation>&apos; уже существует. Выберите другое имя папки</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>Не удалось переименовать папку.</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>Удаление папки</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be removed.</source>
        <translation>Папку &apos;%1&apos; удалить нельзя.</translation>
    </message>
    <message>
        <source>Could not remove the specified folder!</source>
        <translation>Не удалось удалить указанную папку!</translation>
    </message>
    <message>
        <source>About Brelvanta</source>
        <translation>О программе Brelvanta</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>This software is licensed for use with the microscopes and cameras it is supplied with. You may install it on the computers that operate them.

The software is provided as is, without warranty of any kind. Measured values depend on the calibration chosen by the user.

By choosing &quot;I Agree&quot; you accept these terms.</source>
        <translation>Данное программное обеспечение лицензируется для использования с микроскопами и камерами, с которыми оно поставляется. Вы можете установить его на компьютеры, которые ими управляют.

Программное обеспечение предоставляется «как есть», без каких-либо гарантий. Измеренные значения зависят от калибровки, выбранной пользователем.

Нажимая «Я согласен», вы принимаете эти условия.</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Я согласен</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: Uncalibrated</source>
        <translation>Калиброванный размер пикселя: не откалиброван</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Калиброванный размер пикселя: </translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Увеличение: </translation>
    </message>
    <message>
        <source>Predefined 300x</source>
        <translation>Предустановка 300x</translation>
    </message>
    <message>
        <source>Predefined 200x</source>
        <translation>Предустановка 200x</translation>
    </message>
    <message>
        <source>Predefined 100x</source>
        <translation>Предустановка 100x</translation>
    </message>
    <message>
        <source>Predefined 50x</source>
        <translation>Предустановка 50x</translation>
    </message>
    <message>
        <source>Predefined 30x</source>
        <translation>Предустановка 30x</translation>
    </message>
    <message>
        <source>Predefined 20x</source>
        <translation>Предустановка 20x</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>Стандартная калибровка 1 мм скорректирована на 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> для текущей калибровки.</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Текущее увеличение:</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>Enter magnification</source>
        <translation>Введите увеличение</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>Увеличение с таким именем уже существует, выберите другое имя.</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>Нарисуйте линию и введите фактическое расстояние для калибровки.</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>Выберите элемент левой кнопкой мыши.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>The lens correction could not be switched on.</source>
        <translation>Не удалось включить коррекцию объектива.</translation>
    </message>
    <message>
        <source>No Magnification</source>
        <translation>Без увеличения</translation>
    </message>
    <message>
        <source>The image is not calibrated.</source>
        <translation>Изображение не откалибровано.</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>Увеличение: не выбрано</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.
Changes made in this session will not be kept.</source>
        <translation>Невозможно записать файл настроек %1.
Изменения этого сеанса не сохранятся.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.
The window, folders, font and magnifications of this session will not be kept.</source>
        <translation>Не удалось сохранить настройки в %1.
Окно, папки, шрифт и увеличения этого сеанса не сохранятся.</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Имя устройства: </translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровое увеличение</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкции</translation>
    </message>
    <message>
        <source>Exit Brelvanta</source>
        <translation>Выход из Brelvanta</translation>
    </message>
    <message>
        <source>Unsaved Measurements data will be erased.
Are you sure you want to close?</source>
        <translation>Несохранённые данные измерений будут удалены.
Вы действительно хотите закрыть программу?</translation>
    </message>
    <message>
        <source>Unsaved Measurements will be erased.
Are you sure you want to continue?</source>
        <translation>Несохранённые измерения будут удалены.
Вы действительно хотите продолжить?</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Цифровое увеличение: </translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>Перемещайте изображение левой кнопкой мыши.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a picture nor a document the program opens.</source>
        <translation>«%1» не является ни изображением, ни документом, который открывает программа.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>Формат: </translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Нет изображения с камеры для захвата!</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Сохранить копию как</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>&apos; already exist in the current directory. Do you want to overwrite it?</source>
        <translation>&apos; уже существует в текущей папке. Заменить его?</translation>
    </message>
    <message>
        <source>There is no freezed image.
This function requires live image to be freezed first</source>
        <translation>Нет зафиксированного изображения.
Для этой функции сначала зафиксируйте изображение с камеры</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Не удалось запустить принтер.</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Устройство: </translation>
    </message>
    <message>
        <source>, 
Image resolution: </source>
        <translation>, 
Разрешение изображения: </translation>
    </message>
    <message>
        <source>The image comparison window is not available yet.</source>
        <translation>Окно сравнения изображений пока недоступно.</translation>
    </message>
    <message>
        <source>The overlay window is not available yet.</source>
        <translation>Окно наложения пока недоступно.</translation>
    </message>
    <message>
        <source>The live comparison window is not available yet.</source>
        <translation>Окно сравнения с живым изображением пока недоступно.</translation>
    </message>
    <message>
        <source>The DXF window is not available yet.</source>
        <translation>Окно DXF пока недоступно.</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Интервальное отображение</translation>
    </message>
    <message>
        <source>DXF Edit and Overlay</source>
        <translation>Редактирование и наложение DXF</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>Загруженное изображение должно иметь тот же размер, что и живое изображение </translation>
    </message>
    <message>
        <source>Loaded data files </source>
        <translation>Файлы данных загружены </translation>
    </message>
    <message>
        <source>Loading data files... </source>
        <translation>Загрузка файлов данных... </translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Выбрать устройство</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>Считайте объекты, нажимая на них.</translation>
    </message>
    <message>
        <source>Audio Note</source>
        <translation>Аудиозаметка</translation>
    </message>
    <message>
        <source>The audio note could not be recorded.

%1</source>
        <translation>Не удалось записать аудиозаметку.

%1</translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in Brelvanta
Save the image using the BRELVANTA Software and then put it into report</source>
        <translation>Изображение нельзя добавить в отчёт, так как оно не было сохранено в Brelvanta
Сохраните изображение с помощью программы BRELVANTA, а затем добавьте его в отчёт</translation>
    </message>
    <message>
        <source>Open Overlay File</source>
        <translation>Открыть файл наложения</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Не удалось загрузить изображение.</translation>
    </message>
    <message>
        <source>Measurement Table</source>
        <translation>Таблица измерений</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>Коррекция дисторсии</translation>
    </message>
    <message>
        <source>Distortion correction needs a camera head: the correction is made for the lens the head reports, at its lowest magnification.

Connect the camera head and try again.</source>
        <translation>Для коррекции дисторсии нужна камерная головка: коррекция рассчитывается для объектива, о котором сообщает головка, при её наименьшем увеличении.

Подключите камерную головку и повторите попытку.</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>Свойства камеры</translation>
    </message>
    <message>
        <source>Camera Properties: exposure and white balance of the capillaroscope camera</source>
        <translation>Свойства камеры: экспозиция и баланс белого камеры капилляроскопа</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: only picture files open here, not folders.</source>
        <translation>«%1» не удаётся открыть: здесь открываются только файлы изображений, а не папки.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: only pictures open here (JPEG, PNG, BMP and TIFF files).</source>
        <translation>«%1» не удаётся открыть: здесь открываются только изображения (файлы JPEG, PNG, BMP и TIFF).</translation>
    </message>
    <message>
        <source>This picture holds more measurements than the table can show.
The first %1 rows are shown; %2 rows were left out.</source>
        <translation>Это изображение содержит больше измерений, чем может показать таблица.
Показаны первые %1 строк; %2 строк пропущено.</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>не число</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a length unit</source>
        <translation>«%1» не является единицей длины</translation>
    </message>
    <message>
        <source>not above zero</source>
        <translation>не больше нуля</translation>
    </message>
    <message>
        <source>outside the accepted range from %1 to %2</source>
        <translation>вне допустимого диапазона от %1 до %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 %3 (%4)</source>
        <translation>«%1»: %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Увеличения</translation>
    </message>
    <message>
        <source>The settings file holds calibrations that cannot be used. These magnifications are uncalibrated until they are calibrated again:

%1</source>
        <translation>Файл настроек содержит калибровки, которые нельзя использовать. Эти увеличения не откалиброваны, пока их не откалибруют заново:

%1</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Не откалибровано</translation>
    </message>
    <message>
        <source>The program restarts in the new language...</source>
        <translation>Программа перезапускается на новом языке...</translation>
    </message>
    <message>
        <source>No copy of the file as it was could be kept: %1</source>
        <translation>Не удалось сохранить копию файла в прежнем виде: %1</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1</source>
        <translation>Файл в прежнем виде сохранён как %1</translation>
    </message>
    <message>
        <source>The settings file %1 held damaged values; these settings are back at their defaults:</source>
        <translation>Файл настроек %1 содержал повреждённые значения; эти настройки возвращены к значениям по умолчанию:</translation>
    </message>
    <message>
        <source>Damaged Settings</source>
        <translation>Повреждённые настройки</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF)</source>
        <translation>Изображения (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF)</translation>
    </message>
    <message>
        <source>DXF Drawing (*.dxf *.DXF)</source>
        <translation>Чертёж DXF (*.dxf *.DXF)</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>Изображения (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Изображения (*.jpg *.jpeg *.JPEG *.JPG);;Изображения (*.bmp *.BMP);;Изображения (*.tif *.tiff *.TIF *.TIFF);;Изображения (*.png *.PNG)</translation>
    </message>
    <message>
        <source>Please wait while the calibration is in progress..</source>
        <translation>Подождите, идёт калибровка..</translation>
    </message>
    <message>
        <source>The lens correction maps could not be saved to %1: %2

The live picture is corrected from the maps in memory for now; switching the correction on again makes and saves them anew.</source>
        <translation>Не удалось сохранить карты коррекции объектива в %1: %2

Живое изображение пока корректируется по картам в памяти; при повторном включении коррекции они будут созданы и сохранены заново.</translation>
    </message>
    <message>
        <source>The magnifications could not be saved in %1.
They are kept until the program ends, and saved again then.</source>
        <translation>Не удалось сохранить увеличения в %1.
Они сохраняются до завершения программы и тогда будут сохранены снова.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created in %2: %3</source>
        <translation>Не удалось создать папку «%1» в %2: %3</translation>
    </message>
    <message>
        <source>a file of that name exists already.</source>
        <translation>файл с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder &apos;%1&apos; and all its contents?

It holds %2 file(s) and %3 folder(s).</source>
        <translation>Вы действительно хотите удалить папку &apos;%1&apos; и всё её содержимое?

В ней файлов: %2, папок: %3.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>The damaged values could not be taken out of the file: %1</source>
        <translation>Не удалось убрать повреждённые значения из файла: %1</translation>
    </message>
    <message>
        <source>Measurements Saved</source>
        <translation>Измерения сохранены</translation>
    </message>
    <message>
        <source>The system ended the program while measurements were not saved.
They were saved with the picture as
%1</source>
        <translation>Система завершила программу, когда измерения не были сохранены.
Они сохранены вместе с изображением как
%1</translation>
    </message>
    <message>
        <source>Measurements Not Saved</source>
        <translation>Измерения не сохранены</translation>
    </message>
    <message>
        <source>The system ended the program while measurements were not saved.
They could not be saved:
%1</source>
        <translation>Система завершила программу, когда измерения не были сохранены.
Их не удалось сохранить:
%1</translation>
    </message>
    <message>
        <source>A copy is still running:
%1

Stop it and close? Nothing of the unfinished copy is kept. Cancel lets it finish.</source>
        <translation>Копирование ещё выполняется:
%1

Остановить его и закрыть? От незавершённой копии ничего не сохранится. «Отмена» позволит ему завершиться.</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Смена языка</translation>
    </message>
    <message>
        <source>A copy is still running:
%1

Stop it and restart in the new language? Nothing of the unfinished copy is kept. Cancel lets it finish and keeps the language.</source>
        <translation>Копирование ещё выполняется:
%1

Остановить его и перезапустить программу на новом языке? От незавершённой копии ничего не сохранится. «Отмена» позволит ему завершиться и сохранит язык.</translation>
    </message>
    <message>
        <source>The report&apos;s ID, name and notes are not kept when the program restarts in the new language.
Restart now? Cancel keeps the report and the language.</source>
        <translation>Идентификатор, имя и заметки отчёта не сохранятся при перезапуске программы на новом языке.
Перезапустить сейчас? «Отмена» сохранит отчёт и язык.</translation>
    </message>
    <message>
        <source>The picture folder %1 is not there: the drive or network share that holds it may not be connected. Choose a folder in the folder tree.</source>
        <translation>Папка изображений %1 недоступна: диск или сетевой ресурс, на котором она находится, возможно, не подключён. Выберите папку в дереве папок.</translation>
    </message>
    <message>
        <source>No picture folder is chosen. Choose one in the folder tree.</source>
        <translation>Папка изображений не выбрана. Выберите её в дереве папок.</translation>
    </message>
    <message>
        <source>Picture Folder</source>
        <translation>Папка изображений</translation>
    </message>
    <message>
        <source>The picture folder %1 is not there: the drive or network share that holds it may not be connected.

It stays the picture folder, and is opened at the next start when it is there. Until a folder is chosen in the folder tree, no picture, video or audio note is saved.</source>
        <translation>Папка изображений %1 недоступна: диск или сетевой ресурс, на котором она находится, возможно, не подключён.

Она остаётся папкой изображений и будет открыта при следующем запуске, если будет доступна. Пока в дереве папок не выбрана папка, изображения, видео и аудиозаметки не сохраняются.</translation>
    </message>
    <message>
        <source>The overlay window&apos;s picture</source>
        <translation>Изображение окна наложения</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.</source>
        <translation>Файл настроек %1 был повреждён.</translation>
    </message>
    <message>
        <source>These damaged lines named no setting and were taken out: %1</source>
        <translation>Эти повреждённые строки не задавали ни одного параметра и были удалены: %1</translation>
    </message>
    <message>
        <source>These damaged lines were mended, nothing in them is lost: %1</source>
        <translation>Эти повреждённые строки исправлены, ничего из них не потеряно: %1</translation>
    </message>
    <message>
        <source>A file is still being written:
%1

Stop it and close? It is not written, and a file of that name keeps what it had. Cancel lets it finish.</source>
        <translation>Файл ещё записывается:
%1

Остановить и закрыть? Он не будет записан, а файл с этим именем сохранит прежнее содержимое. «Отмена» даёт ему завершиться.</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1:
%2</source>
        <translation>Не удалось записать PDF в %1:
%2</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>The measurements are still being saved in
%1

This goes on once the file is in place. Cancel goes back to the window while the save goes on.</source>
        <translation>Измерения ещё сохраняются в
%1

Действие продолжится, когда файл будет на месте. «Отмена» возвращает в окно, а сохранение продолжается.</translation>
    </message>
    <message>
        <source>A file is still being written:
%1

Stop it and restart in the new language? It is not written, and a file of that name keeps what it had. Cancel lets it finish and keeps the language.</source>
        <translation>Файл ещё записывается:
%1

Остановить его и перезапустить программу на новом языке? Он не будет записан, а файл с этим именем сохранит прежнее содержимое. «Отмена» даёт ему завершиться и сохраняет язык.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2
The program goes on without the settings it holds, and writes nothing over it until it ends.</source>
        <translation>Не удалось прочитать файл настроек %1: %2
Программа продолжает работу без хранящихся в нём настроек и ничего не записывает поверх него до своего завершения.</translation>
    </message>
    <message>
        <source>A change of the settings file %1 was made without waiting for its lock: %2
A change another running copy of the program makes at the same time may be lost. Further changes do not wait for it.</source>
        <translation>Изменение файла настроек %1 выполнено без ожидания его блокировки: %2
Изменение, которое одновременно вносит другая запущенная копия программы, может быть потеряно. Дальнейшие изменения её не ждут.</translation>
    </message>
    <message>
        <source>More settings files not named here: %1. The log names them.</source>
        <translation>Другие файлы настроек, не названные здесь: %1. Они указаны в журнале.</translation>
    </message>
    <message>
        <source>Settings Files</source>
        <translation>Файлы настроек</translation>
    </message>
    <message>
        <source>The copy ended before you answered, and is kept whole. Close again to exit.</source>
        <translation>Копирование завершилось до вашего ответа и сохранено целиком. Закройте ещё раз, чтобы выйти.</translation>
    </message>
</context>
<context>
    <name>BrelvantaMeasurementsHandler</name>
    <message>
        <source>Ratio</source>
        <translation>Отношение</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Необходимо ввести расстояние больше нуля.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>Ошибка экспорта!</translation>
    </message>
    <message>
        <source>No Measurements to Export!</source>
        <translation>Нет измерений для экспорта!</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Экспорт Excel как</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Файл Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>Ошибка экспорта!</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>Не удалось экспортировать лист Excel! Вероятно, Excel не установлен!
 Экспортировать в CSV?</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>Не удалось экспортировать лист CSV!</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>Увеличение: 	 Без увеличения</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>Увеличение: 	</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>Название: 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>Разрешение: 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>Устройство: 	</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Файл CSV (*.csv)</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 не является папкой.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>Запись в папку %1 невозможна.</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet!</source>
        <translation>Не удалось экспортировать лист Excel!</translation>
    </message>
</context>
<context>
    <name>BrelvantaMeasurementsSegment</name>
    <message>
        <source>pixels</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>мкм</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>mil</source>
        <translation>мил</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Диаметр</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Объекты</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Периметр</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>шт.</translation>
    </message>
</context>
<context>
    <name>BrelvantaMessageBox</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
</context>
<context>
    <name>BrelvantaPicturesLoader</name>
    <message>
        <source>at %1 × %2 pixels it is too large for a thumbnail.</source>
        <translation>при %1 × %2 пикселей оно слишком велико для миниатюры.</translation>
    </message>
</context>
<context>
    <name>BrelvantaRectangleOverlay</name>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
</context>
<context>
    <name>BrelvantaRulerOverlay</name>
    <message>
        <source>Ruler</source>
        <translation>Линейка</translation>
    </message>
</context>
<context>
    <name>BrelvantaSceneHandler</name>
    <message>
        <source>Image Saved!</source>
        <translation>Изображение сохранено!</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
</context>
<context>
    <name>BrelvantaSettings</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>BRELVANTA Preferences</source>
        <translation>Настройки BRELVANTA</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метрическая</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Британская</translation>
    </message>
    <message>
        <source>Latest First</source>
        <translation>Сначала новые</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Sort Icons</source>
        <translation>Сортировка значков</translation>
    </message>
    <message>
        <source>Hide Delete Messages</source>
        <translation>Скрыть сообщения об удалении</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Изменить цвет</translation>
    </message>
    <message>
        <source>Change Font and Color</source>
        <translation>Изменить шрифт и цвет</translation>
    </message>
    <message>
        <source>1:Lowest Scale to 3:Highest Scale</source>
        <translation>1: наименьший масштаб — 3: наибольший масштаб</translation>
    </message>
    <message>
        <source>Crosshair scale</source>
        <translation>Масштаб перекрестия</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Auto Snap for measurements</source>
        <translation>Автопривязка для измерений</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Показать/скрыть</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>Изменить:</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>Категории подсчёта</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Настройки измерений</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Толщина линий</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>Цвет накладываемых шаблонов:</translation>
    </message>
    <message>
        <source>Color of Measurement Lines and Drawings</source>
        <translation>Цвет линий измерений и рисунков</translation>
    </message>
    <message>
        <source>Color and Font of Measurement Text</source>
        <translation>Цвет и шрифт текста измерений</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Video Recording Time Limit</source>
        <translation>Ограничение длительности видеозаписи</translation>
    </message>
    <message>
        <source>Video and Image Settings</source>
        <translation>Настройки видео и изображений</translation>
    </message>
    <message>
        <source>Image name prefix</source>
        <translation>Префикс имени изображения</translation>
    </message>
    <message>
        <source>Change image format</source>
        <translation>Изменить формат изображения</translation>
    </message>
    <message>
        <source>Save Auto Focus Stacking Images</source>
        <translation>Сохранять изображения автоматического фокус-стекинга</translation>
    </message>
    <message>
        <source>Ultra, 22 Images (Slow)</source>
        <translation>Ультра, 22 изображения (медленно)</translation>
    </message>
    <message>
        <source>High, 16 Images</source>
        <translation>Высокий, 16 изображений</translation>
    </message>
    <message>
        <source>Medium, 10 Images</source>
        <translation>Средний, 10 изображений</translation>
    </message>
    <message>
        <source>Low, 6 Images (Fast)</source>
        <translation>Низкий, 6 изображений (быстро)</translation>
    </message>
    <message>
        <source>High: More images are captured within specified depth of field.Processing time is high.</source>
        <translation>Высокий: в заданной глубине резкости снимается больше изображений. Обработка длится дольше.</translation>
    </message>
    <message>
        <source>Low:Less images are captured with specified depth of field. Processing time is shorter.</source>
        <translation>Низкий: в заданной глубине резкости снимается меньше изображений. Обработка короче.</translation>
    </message>
    <message>
        <source>Focus Stack Settings</source>
        <translation>Настройки фокус-стекинга</translation>
    </message>
    <message>
        <source>Automated Focus Stacking Levels</source>
        <translation>Уровни автоматического фокус-стекинга</translation>
    </message>
    <message>
        <source>Enable Password</source>
        <translation>Включить пароль</translation>
    </message>
    <message>
        <source>Enable password for camera controls</source>
        <translation>Включить пароль для управления камерой</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Изменить пароль</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Настройки пароля</translation>
    </message>
    <message>
        <source>Camera Controls Password</source>
        <translation>Пароль управления камерой</translation>
    </message>
    <message>
        <source>Change Camera Controls Password</source>
        <translation>Изменить пароль управления камерой</translation>
    </message>
    <message>
        <source>~%1MB Size</source>
        <translation>~%1 МБ</translation>
    </message>
    <message>
        <source>~%1GB Size</source>
        <translation>~%1 ГБ</translation>
    </message>
    <message>
        <source>The preferences could not be saved in %1.</source>
        <translation>Не удалось сохранить настройки в %1.</translation>
    </message>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>Пароли не совпадают! Повторите попытку!</translation>
    </message>
    <message>
        <source>Passwords doesn&apos;t match!</source>
        <translation>Пароли не совпадают!</translation>
    </message>
</context>
<context>
    <name>BrelvantaVideoWrite</name>
    <message>
        <source>the video encoder cannot write this file</source>
        <translation>видеокодер не может записать этот файл</translation>
    </message>
    <message>
        <source>the file cannot grow</source>
        <translation>файл не может расти</translation>
    </message>
    <message>
        <source>%1 (%2 MB free on the disk; the next frames and the file&apos;s index need %3 MB)</source>
        <translation>%1 (на диске свободно %2 МБ; следующим кадрам и индексу файла нужно %3 МБ)</translation>
    </message>
    <message>
        <source>no frame came from the camera</source>
        <translation>от камеры не пришло ни одного кадра</translation>
    </message>
    <message>
        <source>the file holds %1 of %2 frames</source>
        <translation>файл содержит %1 из %2 кадров</translation>
    </message>
    <message>
        <source>the video encoder takes frames of at most %1 × %1 pixels; the camera&apos;s are %2 × %3</source>
        <translation>видеокодер принимает кадры не более %1 × %1 пикселей; кадры камеры — %2 × %3</translation>
    </message>
</context>
<context>
    <name>CameraCaptureBox</name>
    <message>
        <source>Play/Pause [Space]</source>
        <translation>Воспроизведение/пауза [Пробел]</translation>
    </message>
    <message>
        <source>Save as Copy [Ctrl+A]</source>
        <translation>Сохранить копию [Ctrl+A]</translation>
    </message>
    <message>
        <source>Save Image [F10]</source>
        <translation>Сохранить изображение [F10]</translation>
    </message>
    <message>
        <source>Capture Image [F11]</source>
        <translation>Захватить изображение [F11]</translation>
    </message>
    <message>
        <source>Record Audio [F1]</source>
        <translation>Записать звук [F1]</translation>
    </message>
    <message>
        <source>Capture Video [F9]</source>
        <translation>Записать видео [F9]</translation>
    </message>
    <message>
        <source>Stop Recording [F1]</source>
        <translation>Остановить запись [F1]</translation>
    </message>
</context>
<context>
    <name>CameraControl</name>
    <message>
        <source>Camera Control</source>
        <translation>Управление камерой</translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation>Настройка камеры</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Working Distance</source>
        <translation>Рабочее расстояние</translation>
    </message>
    <message>
        <source>DefaultValue is 230mm. Check Help for more information!</source>
        <translation>Значение по умолчанию 230 мм. Подробнее см. в справке!</translation>
    </message>
    <message>
        <source>Lens Distortion Correction</source>
        <translation>Коррекция дисторсии</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Default Screen Size is 24 Inch. Check Help for more information!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Размер экрана по умолчанию 24 дюйма. Подробнее см. в справке!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Macro Lens</source>
        <translation>Макролинза</translation>
    </message>
    <message>
        <source>Change Lens</source>
        <translation>Сменить линзу</translation>
    </message>
    <message>
        <source>No Lens</source>
        <translation>Без линзы</translation>
    </message>
    <message>
        <source>+1 Lens</source>
        <translation>Линза +1</translation>
    </message>
    <message>
        <source>+2 Lens</source>
        <translation>Линза +2</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>Линза +3</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>Линза +5</translation>
    </message>
    <message>
        <source>Select Camera</source>
        <translation>Выбор камеры</translation>
    </message>
    <message>
        <source>No Brelvanta Camera Detected!!</source>
        <translation>Камера Brelvanta не обнаружена!!</translation>
    </message>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>1080p</source>
        <translation>1080p</translation>
    </message>
    <message>
        <source>2160p</source>
        <translation>2160p</translation>
    </message>
    <message>
        <source>Enable/Disable Lens Distortion Correction</source>
        <translation>Вкл./выкл. коррекцию дисторсии</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Дюйм</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>Optics</source>
        <translation>Оптика</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>Вкл./выкл. автофокус</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Зум</translation>
    </message>
    <message>
        <source>Decrease Zoom</source>
        <translation>Уменьшить зум</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Increase Zoom</source>
        <translation>Увеличить зум</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>Decrease Iris</source>
        <translation>Уменьшить диафрагму</translation>
    </message>
    <message>
        <source>Increase Iris</source>
        <translation>Увеличить диафрагму</translation>
    </message>
    <message>
        <source>Increase Focus</source>
        <translation>Увеличить фокус</translation>
    </message>
    <message>
        <source>Decrease Focus</source>
        <translation>Уменьшить фокус</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Тёплый</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Холодный</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>Одно нажатие</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Auto Brightness</source>
        <translation>Автояркость</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Brightness</source>
        <translation>Вкл./выкл. автояркость</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Эксп.</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>Уменьшить экспозицию</translation>
    </message>
    <message>
        <source>Increase Exposure</source>
        <translation>Увеличить экспозицию</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Затвор</translation>
    </message>
    <message>
        <source>Decrease Shutter</source>
        <translation>Уменьшить выдержку</translation>
    </message>
    <message>
        <source>Increase Shutter</source>
        <translation>Увеличить выдержку</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Decrease Gain</source>
        <translation>Уменьшить усиление</translation>
    </message>
    <message>
        <source>Increase Gain</source>
        <translation>Увеличить усиление</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Предустановка 2</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Предустановка 5</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Предустановка 4</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Предустановка 3</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Предустановка 1</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 2 for Focus Stacking</source>
        <translation>Вкл./выкл. предустановку 2 для фокус-стекинга</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 1 for Focus Stacking</source>
        <translation>Вкл./выкл. предустановку 1 для фокус-стекинга</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 3 for Focus Stacking</source>
        <translation>Вкл./выкл. предустановку 3 для фокус-стекинга</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 4 for Focus Stacking</source>
        <translation>Вкл./выкл. предустановку 4 для фокус-стекинга</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 5 for Focus Stacking</source>
        <translation>Вкл./выкл. предустановку 5 для фокус-стекинга</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Сохранить предустановку</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Сохранено!</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Hide Camera Controls</source>
        <translation>Скрыть управление камерой</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Отключить камеру</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>+5 Lens</source>
        <translation>Линза +5</translation>
    </message>
    <message>
        <source>+10 Lens</source>
        <translation>Линза +10</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>Линза +3</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Не удалось сохранить предустановку.</translation>
    </message>
</context>
<context>
    <name>CameraControlsLock</name>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>Пароли не совпадают! Повторите попытку!</translation>
    </message>
</context>
<context>
    <name>CameraControlsPassword</name>
    <message>
        <source>Camera Controls Login</source>
        <translation>Вход в управление камерой</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>BRELVANTA Camera Controls Login</source>
        <translation>BRELVANTA Вход в управление камерой</translation>
    </message>
    <message>
        <source>Type Password:</source>
        <translation>Введите пароль:</translation>
    </message>
    <message>
        <source>Wrong Password! If you forgot your password, contact Brelvanta!</source>
        <translation>Неверный пароль! Если вы забыли пароль, обратитесь в Brelvanta!</translation>
    </message>
    <message>
        <source>Password should not contain empty space!</source>
        <translation>Пароль не должен содержать пробелов!</translation>
    </message>
    <message>
        <source>Password should not be empty!</source>
        <translation>Пароль не должен быть пустым!</translation>
    </message>
    <message>
        <source>The password could not be saved.</source>
        <translation>Не удалось сохранить пароль.</translation>
    </message>
    <message>
        <source>The stored password is missing or damaged. Type the master password:</source>
        <translation>Сохранённый пароль отсутствует или повреждён. Введите мастер-пароль:</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustment</name>
    <message>
        <source>Adjust Image</source>
        <translation>Настроить изображение</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustmentVideo</name>
    <message>
        <source>Video Adjustment</source>
        <translation>Настройка видео</translation>
    </message>
</context>
<context>
    <name>ControlPassword</name>
    <message>
        <source>Camera Controls Password</source>
        <translation>Пароль управления камерой</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Set Camera Controls Password:</source>
        <translation>Задайте пароль управления камерой:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation>Повторите пароль:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CountingForm</name>
    <message>
        <source>Counting</source>
        <translation>Подсчёт</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>Шрифт и цвет</translation>
    </message>
</context>
<context>
    <name>DXFImage</name>
    <message>
        <source>Read Error!</source>
        <translation>Ошибка чтения!</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>Не удалось открыть текущий файл!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>The graticule picture could not be saved:</source>
        <translation>Не удалось сохранить изображение сетки:</translation>
    </message>
</context>
<context>
    <name>DXFScene</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Show/Hide Text</source>
        <translation>Показать/скрыть текст</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>Шрифт и цвет</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Изменить текст</translation>
    </message>
    <message>
        <source>Rescale</source>
        <translation>Масштабировать</translation>
    </message>
    <message>
        <source>Scale Value</source>
        <translation>Коэффициент масштаба</translation>
    </message>
    <message>
        <source>Drawing Thickness</source>
        <translation>Толщина линий</translation>
    </message>
    <message>
        <source>Thickness Value</source>
        <translation>Значение толщины</translation>
    </message>
</context>
<context>
    <name>DXFThresh</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>DXF Thresholding</source>
        <translation>Пороги DXF</translation>
    </message>
    <message>
        <source>Auto Thresholding</source>
        <translation>Автоматические пороги</translation>
    </message>
    <message>
        <source>Manual Thresholding</source>
        <translation>Ручные пороги</translation>
    </message>
    <message>
        <source>Filter Strength</source>
        <translation>Сила фильтра</translation>
    </message>
    <message>
        <source>Lower Threshold Pixel Value</source>
        <translation>Нижний порог (значение пикселя)</translation>
    </message>
    <message>
        <source>Higher Threshold Pixel Value</source>
        <translation>Верхний порог (значение пикселя)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>DeviceAudioSource</name>
    <message>
        <source>The audio input &quot;%1&quot; could not be started.</source>
        <translation>Не удалось запустить аудиовход «%1».</translation>
    </message>
    <message>
        <source>The audio input &quot;%1&quot; stopped delivering sound.</source>
        <translation>Аудиовход «%1» перестал передавать звук.</translation>
    </message>
</context>
<context>
    <name>DeviceResolutionDialog</name>
    <message>
        <source>Device Resolution</source>
        <translation>Разрешение устройства</translation>
    </message>
    <message>
        <source>Ultra HD resolution (3840 x 2160) at 25 FPS</source>
        <translation>Разрешение Ultra HD (3840 x 2160), 25 кадр/с</translation>
    </message>
    <message>
        <source>Full HD resolution (1920 x 1080) at 60 FPS</source>
        <translation>Разрешение Full HD (1920 x 1080), 60 кадр/с</translation>
    </message>
    <message>
        <source>HD resolution (1280 x 720) at 60 FPS</source>
        <translation>Разрешение HD (1280 x 720), 60 кадр/с</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Annotation text</source>
        <translation>Текст аннотации</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Введите текст аннотации: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DxfDrawingWriter</name>
    <message>
        <source>its entities %1;</source>
        <translation>его объекты %1;</translation>
    </message>
    <message>
        <source>its layers, units, version and other settings. The drawing is saved as this window shows it.</source>
        <translation>его слои, единицы, версию и другие настройки. Чертёж сохраняется таким, каким его показывает это окно.</translation>
    </message>
    <message>
        <source>%1 was changed, moved or removed since it was opened.</source>
        <translation>Файл %1 был изменён, перемещён или удалён после открытия.</translation>
    </message>
    <message>
        <source>The save can write neither in their own bytes nor as the window shows them these entities of %1:</source>
        <translation>Сохранение не может записать эти объекты %1 ни в их собственных байтах, ни так, как их показывает окно:</translation>
    </message>
    <message>
        <source>The save cannot copy %1 as it was opened, so it cannot keep what the window does not show:</source>
        <translation>При сохранении нельзя скопировать %1 в том виде, в каком он был открыт, поэтому то, что окно не показывает, не сохранится:</translation>
    </message>
    <message>
        <source>The ENTITIES section of %1 has no end (ENDSEC).</source>
        <translation>У раздела ENTITIES в %1 нет конца (ENDSEC).</translation>
    </message>
    <message>
        <source>%1 holds no ENTITIES section to save into.</source>
        <translation>В %1 нет раздела ENTITIES, в который можно сохранить.</translation>
    </message>
    <message>
        <source>%1 is larger than 2 GiB, more than a save over it can copy.</source>
        <translation>%1 больше 2 ГиБ — это больше, чем может скопировать сохранение поверх него.</translation>
    </message>
    <message>
        <source>The save cannot write the edits of these entities of %1 in their own bytes (a plane turned away from the drawing&apos;s, or a point it cannot read), so it writes them anew as the window shows them, without their linetype, lineweight and extended data:</source>
        <translation>При сохранении нельзя записать изменения этих объектов файла %1 в их собственные байты (плоскость, наклонённая относительно плоскости чертежа, или нечитаемая точка), поэтому они записываются заново так, как их показывает окно, без типа линии, веса линии и расширенных данных:</translation>
    </message>
</context>
<context>
    <name>DxfImport</name>
    <message>
        <source>The file could not be opened.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>The file is not a DXF drawing in text form.</source>
        <translation>Файл не является чертежом DXF в текстовом виде.</translation>
    </message>
    <message>
        <source>The file ends before the end of the drawing; it may have been cut short.</source>
        <translation>Файл заканчивается раньше конца чертежа; возможно, он обрезан.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Не удалось прочитать файл.</translation>
    </message>
    <message numerus="yes">
        <source>%n entities beyond the limit of one drawing were skipped.</source>
        <translation>
            <numerusform>Пропущен %n объект сверх предела одного чертежа.</numerusform>
            <numerusform>Пропущено %n объекта сверх предела одного чертежа.</numerusform>
            <numerusform>Пропущено %n объектов сверх предела одного чертежа.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values were cut to a size that can be drawn.</source>
        <translation>
            <numerusform>%n значение сокращено до размера, который можно нарисовать.</numerusform>
            <numerusform>%n значения сокращены до размера, который можно нарисовать.</numerusform>
            <numerusform>%n значений сокращены до размера, который можно нарисовать.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entities of kinds that cannot be shown were skipped: %1.</source>
        <translation>
            <numerusform>Пропущен %n объект типа, который нельзя показать: %1.</numerusform>
            <numerusform>Пропущено %n объекта типов, которые нельзя показать: %1.</numerusform>
            <numerusform>Пропущено %n объектов типов, которые нельзя показать: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entities with values that cannot be drawn were skipped: %1.</source>
        <translation>
            <numerusform>Пропущен %n объект со значениями, которые нельзя нарисовать: %1.</numerusform>
            <numerusform>Пропущено %n объекта со значениями, которые нельзя нарисовать: %1.</numerusform>
            <numerusform>Пропущено %n объектов со значениями, которые нельзя нарисовать: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block references nested deeper than %1 levels were not drawn.</source>
        <translation>
            <numerusform>%n ссылка на блок с вложенностью глубже %1 уровней не нарисована.</numerusform>
            <numerusform>%n ссылки на блоки с вложенностью глубже %1 уровней не нарисованы.</numerusform>
            <numerusform>%n ссылок на блоки с вложенностью глубже %1 уровней не нарисовано.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 should hold a group code (a whole number) but reads &quot;%2&quot;: the file is damaged.</source>
        <translation>Строка %1 должна содержать код группы (целое число), но в ней «%2»: файл повреждён.</translation>
    </message>
    <message>
        <source>Line %1 should hold a number (group %2) but reads &quot;%3&quot;: the file is damaged.</source>
        <translation>Строка %1 должна содержать число (группа %2), но в ней «%3»: файл повреждён.</translation>
    </message>
    <message>
        <source>Line %1 should hold a whole number (group %2) but reads &quot;%3&quot;: the file is damaged.</source>
        <translation>Строка %1 должна содержать целое число (группа %2), но в ней «%3»: файл повреждён.</translation>
    </message>
    <message>
        <source>Counts in the file that announce more values than follow them were read as the values that follow: %1.</source>
        <translation>Счётчики в файле, объявляющие больше значений, чем следует за ними, прочитаны по следующим за ними значениям: %1.</translation>
    </message>
    <message>
        <source>Block references left out when the drawing reached its limit (%1 entities in all, %2 of them drawn by block references): %3.</source>
        <translation>Ссылки на блоки, пропущенные при достижении чертежом предела (всего %1 объектов, из них %2 нарисованы ссылками на блоки): %3.</translation>
    </message>
    <message>
        <source>Whole numbers beyond the largest a drawing can hold (2147483647), read as that number: %1.</source>
        <translation>Целые числа больше наибольшего, которое может содержать чертёж (2147483647), прочитаны как это число: %1.</translation>
    </message>
    <message>
        <source>Texts shown by their first %1 characters (a save keeps them whole): %2.</source>
        <translation>Тексты, показанные первыми %1 символами (при сохранении они сохраняются целиком): %2.</translation>
    </message>
</context>
<context>
    <name>DxfWindow</name>
    <message>
        <source>Open DXF File</source>
        <translation>Открыть файл DXF</translation>
    </message>
    <message>
        <source>Save Overlay as DXF/PNG</source>
        <translation>Сохранить наложение как DXF/PNG</translation>
    </message>
    <message>
        <source>Save All as PNG</source>
        <translation>Сохранить всё как PNG</translation>
    </message>
    <message>
        <source>Live/Freeze</source>
        <translation>Живое/Стоп-кадр</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>По размеру экрана</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить всё</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Magnification Tracking</source>
        <translation>Отслеживание увеличения</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Управление камерой</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Калиброванный размер пикселя: </translation>
    </message>
    <message>
        <source>Reading the drawing...</source>
        <translation>Чтение чертежа...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>Ошибка чтения!</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>Не удалось открыть текущий файл!</translation>
    </message>
    <message>
        <source>DXF File</source>
        <translation>Файл DXF</translation>
    </message>
    <message>
        <source>Choose DXF File</source>
        <translation>Выбрать файл DXF</translation>
    </message>
    <message>
        <source>Vector File (*.dxf)</source>
        <translation>Векторный файл (*.dxf)</translation>
    </message>
    <message>
        <source>Erase all!</source>
        <translation>Стереть всё!</translation>
    </message>
    <message>
        <source>Drawings will be erased! Are you sure you want to continue?</source>
        <translation>Чертежи будут стёрты! Вы уверены, что хотите продолжить?</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Failed to save DXF file. DXF drawings are empty!</source>
        <translation>Не удалось сохранить файл DXF. Чертежи DXF пусты!</translation>
    </message>
    <message>
        <source>Save DXF File</source>
        <translation>Сохранить файл DXF</translation>
    </message>
    <message>
        <source>The file could not be saved:</source>
        <translation>Не удалось сохранить файл:</translation>
    </message>
    <message>
        <source>Failed to save DXF file as an Image. DXF drawings are empty!</source>
        <translation>Не удалось сохранить файл DXF как изображение. Чертежи DXF пусты!</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>Изображение сохранено!</translation>
    </message>
    <message>
        <source>Select </source>
        <translation>Выбрать </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>Нарисовать линию</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Ломаная</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>Нарисовать окружность</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>Нарисовать многоугольник</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Нарисовать прямоугольник</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>Нарисовать эллипс</translation>
    </message>
    <message>
        <source>Draw Annotation</source>
        <translation>Добавить надпись</translation>
    </message>
    <message>
        <source>Select a DXF file to enable drawings!</source>
        <translation>Выберите файл DXF, чтобы включить рисование!</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Оптическое выделение контуров</translation>
    </message>
    <message>
        <source>Move DXF Items</source>
        <translation>Переместить объекты DXF</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Сдвинуть вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Сдвинуть вниз</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Сдвинуть влево</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Сдвинуть вправо</translation>
    </message>
    <message>
        <source>DXF File(*.dxf)</source>
        <translation>Файл DXF(*.dxf)</translation>
    </message>
    <message>
        <source>Image(*.png *.PNG)</source>
        <translation>Изображение(*.png *.PNG)</translation>
    </message>
    <message>
        <source>All the unsaved drawings will be erased.
Are you sure you want to choose another DXF drawing?</source>
        <translation>Все несохранённые чертежи будут стёрты.
Вы уверены, что хотите выбрать другой чертёж DXF?</translation>
    </message>
    <message>
        <source>Close DXF Edit and Overlay</source>
        <translation>Закрыть редактирование и наложение DXF</translation>
    </message>
    <message>
        <source>Unsaved drawings will be erased.
Are you sure you want to close?</source>
        <translation>Несохранённые чертежи будут удалены.
Вы действительно хотите закрыть?</translation>
    </message>
    <message>
        <source>Save it anyway?</source>
        <translation>Всё равно сохранить?</translation>
    </message>
    <message>
        <source>The save writes these entities of %1 as what the window shows of them, not as the file has them (a block reference as the lines it draws):</source>
        <translation>При сохранении эти объекты %1 записываются так, как их показывает окно, а не так, как они записаны в файле (ссылка на блок — как линии, которые она рисует):</translation>
    </message>
</context>
<context>
    <name>FileCopier</name>
    <message>
        <source>No destination was chosen.</source>
        <translation>Место назначения не выбрано.</translation>
    </message>
    <message>
        <source>The source and the destination are the same file.</source>
        <translation>Источник и место назначения — один и тот же файл.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Копирование отменено.</translation>
    </message>
    <message>
        <source>The source changed while it was copied.</source>
        <translation>Источник изменился во время копирования.</translation>
    </message>
</context>
<context>
    <name>FileErrorText</name>
    <message>
        <source>the disk is full. Free some space on it, or choose another disk, and try again.</source>
        <translation>диск заполнен. Освободите на нём место или выберите другой диск и повторите попытку.</translation>
    </message>
    <message>
        <source>your share of the disk (quota) is used up. Free some space, or choose another disk, and try again.</source>
        <translation>ваша доля диска (квота) исчерпана. Освободите место или выберите другой диск и повторите попытку.</translation>
    </message>
    <message>
        <source>the disk is read-only (write-protected). Choose another disk.</source>
        <translation>диск доступен только для чтения (защищён от записи). Выберите другой диск.</translation>
    </message>
    <message>
        <source>you do not have permission to change files there. Choose another folder.</source>
        <translation>у вас нет прав на изменение файлов в этом месте. Выберите другую папку.</translation>
    </message>
    <message>
        <source>the file is too large for that disk.</source>
        <translation>файл слишком велик для этого диска.</translation>
    </message>
    <message>
        <source>the name is too long for that disk.</source>
        <translation>имя слишком длинное для этого диска.</translation>
    </message>
    <message>
        <source>the disk could not be read or written. Check that it is still connected.</source>
        <translation>не удалось прочитать или записать диск. Проверьте, что он всё ещё подключён.</translation>
    </message>
    <message>
        <source>the file or folder does not exist (any more).</source>
        <translation>файл или папка не существует (больше).</translation>
    </message>
    <message>
        <source>too many files are open. Close some programs and try again.</source>
        <translation>открыто слишком много файлов. Закройте некоторые программы и повторите попытку.</translation>
    </message>
    <message>
        <source>the copy could not be written. Check that the disk is not full and can be written.</source>
        <translation>не удалось записать копию. Проверьте, что диск не заполнен и доступен для записи.</translation>
    </message>
</context>
<context>
    <name>FilePaste</name>
    <message>
        <source>its comment file could not follow it; the picture is now named %1.</source>
        <translation>его файл комментариев не удалось перенести вместе с ним; изображение теперь называется %1.</translation>
    </message>
    <message>
        <source>no free name was found for it in the folder.</source>
        <translation>в папке не найдено свободного имени для него.</translation>
    </message>
    <message>
        <source>%1 could not be pasted: %2</source>
        <translation>Не удалось вставить %1: %2</translation>
    </message>
    <message>
        <source>%1 was copied but could not be removed from its folder.</source>
        <translation>%1 скопирован, но его не удалось удалить из исходной папки.</translation>
    </message>
    <message>
        <source>a folder cannot be pasted into itself.</source>
        <translation>папку нельзя вставить в саму себя.</translation>
    </message>
    <message>
        <source>In %1, these are no files, folders or links and were not copied: %2</source>
        <translation>В %1 следующие элементы не являются ни файлами, ни папками, ни ссылками и не были скопированы: %2</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>The file as it was is unchanged.</source>
        <translation>Прежний файл не изменён.</translation>
    </message>
    <message>
        <source>No part of it was left on the disk.</source>
        <translation>На диске от него ничего не осталось.</translation>
    </message>
    <message>
        <source>the file is read-only. Save it under another name, or allow changes to it first.</source>
        <translation>файл доступен только для чтения. Сохраните его под другим именем или сначала разрешите его изменение.</translation>
    </message>
    <message>
        <source>the file could not be written whole.</source>
        <translation>файл не удалось записать целиком.</translation>
    </message>
    <message>
        <source>the file has other names (hard links), which would keep its old content if it were replaced. Save it under another name.</source>
        <translation>у файла есть другие имена (жёсткие ссылки), которые сохранят его старое содержимое при замене. Сохраните его под другим именем.</translation>
    </message>
    <message>
        <source>the file belongs to a group you are not a member of, which would lose its rights to it if it were replaced. Save it under another name.</source>
        <translation>файл принадлежит группе, в которую вы не входите; при замене эта группа потеряла бы права на него. Сохраните его под другим именем.</translation>
    </message>
    <message>
        <source>another program saved a file under this name meanwhile. That file was kept as it is, and nothing of this one was left on the disk.</source>
        <translation>другая программа тем временем сохранила файл под этим именем. Этот файл оставлен без изменений, а от этого файла на диске ничего не осталось.</translation>
    </message>
</context>
<context>
    <name>FocusStackingWidget</name>
    <message>
        <source>Focus Stacking</source>
        <translation>Фокус-стекинг</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Automate Focus Stacking</source>
        <translation>Автоматический фокус-стекинг</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Manual Focus Stacking</source>
        <translation>Ручной фокус-стекинг</translation>
    </message>
    <message>
        <source>Clear all Images</source>
        <translation>Очистить все изображения</translation>
    </message>
    <message>
        <source>Choose images from the folder</source>
        <translation>Выбрать изображения из папки</translation>
    </message>
    <message>
        <source>Enhanced Focus Stacking</source>
        <translation>Улучшенный фокус-стекинг</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Can add a Maximum of 40 Images!</source>
        <translation>Можно добавить не более 40 изображений!</translation>
    </message>
    <message>
        <source>Color images are only allowed!</source>
        <translation>Допускаются только цветные изображения!</translation>
    </message>
    <message>
        <source>Images should have same Size!</source>
        <translation>Изображения должны быть одного размера!</translation>
    </message>
    <message>
        <source>Select a minimum of 2 images!!</source>
        <translation>Выберите не менее 2 изображений!!</translation>
    </message>
    <message>
        <source>Failed to Process. Check Images!!</source>
        <translation>Не удалось обработать. Проверьте изображения!!</translation>
    </message>
    <message>
        <source>Processing....</source>
        <translation>Обработка....</translation>
    </message>
    <message>
        <source>Processed!!!</source>
        <translation>Обработано!!!</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Открыть изображения</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Все файлы (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Only the first 40 Images are stored!!</source>
        <translation>Сохранены только первые 40 изображений!!</translation>
    </message>
    <message>
        <source>Auto needs the camera head, and none was found. Stack pictures by hand with Manual.</source>
        <translation>Для режима «Авто» нужна камерная головка, но она не найдена. Объединяйте снимки вручную кнопкой «Вручную».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stacked: %2</source>
        <translation>Снимок «%1» нельзя использовать для стекинга фокуса: %2</translation>
    </message>
</context>
<context>
    <name>FullVersionMenu</name>
    <message>
        <source>Measurement Menu</source>
        <translation>Меню измерений</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>OverLay Menu</source>
        <translation>Меню наложения</translation>
    </message>
    <message>
        <source>Annotation and Count</source>
        <translation>Аннотации и подсчёт</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Сравнить изображения</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Управление камерой</translation>
    </message>
    <message>
        <source>Focus Stacking</source>
        <translation>Стекинг фокуса</translation>
    </message>
    <message>
        <source>Predefined Calibrations</source>
        <translation>Предустановленные калибровки</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Настройка изображения</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>Коррекция дисторсии</translation>
    </message>
</context>
<context>
    <name>GaugeDialog</name>
    <message>
        <source>GaugeDialog</source>
        <translation>Калибр</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Калибр</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Введите текст аннотации: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>The page does not exist (xdg-open, exit code 2).</source>
        <translation>Страница не существует (xdg-open, код завершения 2).</translation>
    </message>
    <message>
        <source>No web browser or other program for web pages was found (xdg-open, exit code 3).</source>
        <translation>Не найден ни веб-браузер, ни другая программа для веб-страниц (xdg-open, код завершения 3).</translation>
    </message>
    <message>
        <source>The program for web pages failed (xdg-open, exit code 4).</source>
        <translation>Программа для веб-страниц завершилась с ошибкой (xdg-open, код завершения 4).</translation>
    </message>
    <message>
        <source>xdg-open ended with exit code %1.</source>
        <translation>xdg-open завершился с кодом %1.</translation>
    </message>
</context>
<context>
    <name>ImageCommentsWidget</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>Введите комментарии здесь.</translation>
    </message>
</context>
<context>
    <name>ImageComparisonFrame</name>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Сбросить вид</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Не откалибровано</translation>
    </message>
    <message>
        <source>1 pixel = %1 %2</source>
        <translation>1 пиксель = %1 %2</translation>
    </message>
</context>
<context>
    <name>ImageComparisonWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Окно сравнения</translation>
    </message>
    <message>
        <source>1 Image</source>
        <translation>1 изображение</translation>
    </message>
    <message>
        <source>2 Images</source>
        <translation>2 изображения</translation>
    </message>
    <message>
        <source>4 Images</source>
        <translation>4 изображения</translation>
    </message>
    <message>
        <source>Overlay Images</source>
        <translation>Наложить изображения</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Sync View</source>
        <translation>Синхронизировать виды</translation>
    </message>
    <message>
        <source>Panorama View</source>
        <translation>Панорама</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Сохранить копию</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Lateral displacement</source>
        <translation>Боковое смещение</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Сбросить вид</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Сбросить поворот</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Сбросить масштаб</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Сбросить непрозрачность</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be compared.</source>
        <translation>«%1» не является изображением, которое можно сравнить.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>Не удалось прочитать «%1»: %2</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Сшивка изображений</translation>
    </message>
    <message>
        <source>Not enough images to perform stitching!</source>
        <translation>Недостаточно изображений для сшивки!</translation>
    </message>
    <message>
        <source>Failed to find similarity between images!</source>
        <translation>Не удалось найти сходство между изображениями!</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Сохранить копию как</translation>
    </message>
    <message>
        <source>The panorama could not be saved as
%1

%2</source>
        <translation>Не удалось сохранить панораму как
%1

%2</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>Неверный источник!</translation>
    </message>
    <message>
        <source>The picture in view %1</source>
        <translation>Изображение в окне %1</translation>
    </message>
    <message>
        <source>These pictures have nothing in common with the others and are not in the panorama:
%1</source>
        <translation>Эти изображения не имеют ничего общего с остальными и не вошли в панораму:
%1</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>Изображения (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Изображения (*.jpg *.jpeg *.JPEG *.JPG);;Изображения (*.bmp *.BMP);;Изображения (*.tif *.tiff *.TIF *.TIFF);;Изображения (*.png *.PNG)</translation>
    </message>
    <message>
        <source>Joining the pictures into a panorama</source>
        <translation>Изображения сшиваются в панораму</translation>
    </message>
    <message>
        <source>Joining the panorama...</source>
        <translation>Сшивка панорамы...</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Панорама</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Stop joining the pictures</source>
        <translation>Остановить сшивку изображений</translation>
    </message>
</context>
<context>
    <name>JpegReader</name>
    <message>
        <source>its data ends before the picture does.</source>
        <translation>его данные заканчиваются раньше, чем изображение.</translation>
    </message>
    <message>
        <source>decoding it would take more than the %1 MB its size allows.</source>
        <translation>для декодирования потребуется больше %1 МБ, допустимых для его размера.</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it.</source>
        <translation>недостаточно памяти для его декодирования.</translation>
    </message>
    <message>
        <source>its reading was cancelled.</source>
        <translation>его чтение было отменено.</translation>
    </message>
    <message>
        <source>it is coded in more than %1 scans, more passes over its pixels than a picture needs.</source>
        <translation>оно закодировано более чем в %1 проходах — больше проходов по пикселям, чем нужно изображению.</translation>
    </message>
</context>
<context>
    <name>JpegWriter</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Нет изображения для сохранения.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; is too long for a JPEG picture.</source>
        <translation>Текст «%1» слишком длинный для изображения JPEG.</translation>
    </message>
    <message>
        <source>There is not enough memory to save the picture.</source>
        <translation>Недостаточно памяти для сохранения изображения.</translation>
    </message>
    <message>
        <source>The picture is too large to be saved as a JPEG file.</source>
        <translation>Изображение слишком велико для сохранения в файл JPEG.</translation>
    </message>
</context>
<context>
    <name>LiveComparisonView</name>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
</context>
<context>
    <name>LiveComparisonWidget</name>
    <message>
        <source>Sync View</source>
        <translation>Синхронизировать виды</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Окно сравнения с живым изображением</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>Формат эталонного изображения отличается от живого изображения! 
Эталонное изображение будет масштабировано. </translation>
    </message>
    <message>
        <source>Wrong source</source>
        <translation>Неверный источник</translation>
    </message>
</context>
<context>
    <name>MailHandoff</name>
    <message>
        <source>Send As Email</source>
        <translation>Отправить по электронной почте</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Something has prevented Email to open. Check your default mail!</source>
        <translation>Что-то помешало открыть электронную почту. Проверьте почтовую программу по умолчанию!</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer, so the files cannot be attached to a new message.
Set up an e-mail program as the default for e-mail, or attach the files by hand:
%1</source>
        <translation>На этом компьютере не настроена почтовая программа, поэтому файлы нельзя вложить в новое письмо.
Настройте почтовую программу по умолчанию или вложите файлы вручную:
%1</translation>
    </message>
</context>
<context>
    <name>MainWindowCameraControls</name>
    <message>
        <source>BRELVANTA ZEL</source>
        <translation>BRELVANTA ZEL</translation>
    </message>
    <message>
        <source>Select an Item</source>
        <translation>Выбрать элемент</translation>
    </message>
    <message>
        <source>Change Image View</source>
        <translation>Изменить вид изображения</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Увеличения</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Расстояния</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Save Image with Measurements, Annotations etc. [Ctrl+S]||F10</source>
        <translation>Сохранить изображение с измерениями, аннотациями и т. д. [Ctrl+S]||F10</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Сохранить копию</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Select Work Folder</source>
        <translation>Выбрать рабочую папку</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Создать отчёт</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Предпросмотр изображения</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Печать изображения</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Exit Brelvanta</source>
        <translation>Выйти из Brelvanta</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>Автоматически определить устройство</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>Автоматически найти устройство</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Устройство ввода</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Разрешение устройства</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>Изменить увеличения</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Показать живое изображение</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Панорамирование</translation>
    </message>
    <message>
        <source>Overlay View</source>
        <translation>Вид наложения</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Интервальный показ</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Сравнить изображения</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Окно сравнения в реальном времени</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>Сравнить в реальном времени</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>Уменьшить [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>Увеличить [F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>По размеру экрана</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F2]</source>
        <translation>По размеру экрана [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>Полный размер изображения</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F5]</source>
        <translation>Полный размер изображения [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>Полный экран [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Настройка изображения</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Сведения об изображении</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>Показать сведения об изображении</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>Экспортировать результаты измерений</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Показать таблицу</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>Удалить все элементы [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>Длина кривой</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>Измерить произвольную кривую</translation>
    </message>
    <message>
        <source>Free Line</source>
        <translation>Произвольная линия</translation>
    </message>
    <message>
        <source>Measure a Free Form Distance</source>
        <translation>Измерить произвольное расстояние</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Произвольная форма</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>Измерить произвольную площадь</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Measure a Polygon</source>
        <translation>Измерить многоугольник</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Подсчёт</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>Подсчитать объекты</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>Отменить последний элемент [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>Повторить последний отменённый элемент [Ctrl+Shift+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Reference Scale</source>
        <translation>Эталонная шкала</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Нарисовать прямоугольник</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Показать сетку</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Показать линейку</translation>
    </message>
    <message>
        <source>Show  Crosshair</source>
        <translation>Показать перекрестие</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Наложение</translation>
    </message>
    <message>
        <source>Digital Graticule</source>
        <translation>Цифровая сетка</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>Линия аннотации</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>Аннотация с линией</translation>
    </message>
    <message>
        <source>Arrow Drawing</source>
        <translation>Рисование стрелки</translation>
    </message>
    <message>
        <source>Draw Arrow</source>
        <translation>Нарисовать стрелку</translation>
    </message>
    <message>
        <source>Circle Drawing</source>
        <translation>Рисование эллипса</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>Нарисовать эллипс</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>Измерить расстояние</translation>
    </message>
    <message>
        <source>Simple Distance</source>
        <translation>Простое расстояние</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>Угол по 3 точкам</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>Измерить угол по 3 точкам</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>Угол по 2 линиям</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>Измерить угол, нарисовав две линии</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>Радиус по 3 точкам</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>Измерить окружность по 3 точкам</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>Радиус по радиусу</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>Измерить окружность по радиусу</translation>
    </message>
    <message>
        <source>ConcentricCircle3Point</source>
        <translation>Концентрическая окружность по 3 точкам</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by 3 Points</source>
        <translation>Нарисовать концентрическую окружность по 3 точкам</translation>
    </message>
    <message>
        <source>ConcentricCircleByRadius</source>
        <translation>Концентрическая окружность по радиусу</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by Radius</source>
        <translation>Нарисовать концентрическую окружность по радиусу</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Краткая справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>BrelvantaPixelCalibration Magnification</source>
        <translation>Калибровка увеличения</translation>
    </message>
    <message>
        <source>BrelvantaPixelCalibration by Given Distance in [mm]</source>
        <translation>Калибровка по заданному расстоянию в [мм]</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Set as Root Directory</source>
        <translation>Сделать корневой папкой</translation>
    </message>
    <message>
        <source>Root to Home Directory</source>
        <translation>Корень — домашняя папка</translation>
    </message>
    <message>
        <source>Sets C:\ as Root</source>
        <translation>Сделать C:\ корнем</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Удалить папку</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Переименовать папку</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>DXF Overlay Window</source>
        <translation>Окно наложения DXF</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>Сделать снимок [F11]</translation>
    </message>
    <message>
        <source>Stop Live Image</source>
        <translation>Остановить живое изображение</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>Заморозить живое изображение</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>Свойства камеры</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Searching for BRELVANTA Camera......</source>
        <translation>Поиск камеры BRELVANTA......</translation>
    </message>
    <message>
        <source>Mouse Right Click: Disconnect
Mouse Left Click:Show Camera Controls Dialog</source>
        <translation>Правый щелчок: отключить
Левый щелчок: показать управление камерой</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Управление камерой</translation>
    </message>
    <message>
        <source>No BRELVANTA Camera!</source>
        <translation>Нет камеры BRELVANTA!</translation>
    </message>
    <message>
        <source>No BRELVANTA Camera Detected (Q74/Q54/V74/J18)! Check the serial port connection!</source>
        <translation>Камера BRELVANTA не обнаружена (Q74/Q54/V74/J18)! Проверьте подключение последовательного порта!</translation>
    </message>
    <message>
        <source>Camera Failure!</source>
        <translation>Сбой камеры!</translation>
    </message>
    <message>
        <source>Camera failed to respond! Try reconnecting the serial port!</source>
        <translation>Камера не отвечает! Попробуйте переподключить последовательный порт!</translation>
    </message>
    <message>
        <source>Calibration Modified!</source>
        <translation>Калибровка изменена!</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>Стандартная калибровка 1 мм скорректирована на 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> для текущей калибровки.</translation>
    </message>
    <message>
        <source>Reseting Error Function</source>
        <translation>Сброс функции ошибки</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the adjusted calibration factor for current magnification to factory set default value?</source>
        <translation>Сбросить скорректированный коэффициент калибровки текущего увеличения на заводское значение?</translation>
    </message>
    <message>
        <source>No BRELVANTA video capture hardware found. Please select Input device.</source>
        <translation>Оборудование видеозахвата BRELVANTA не найдено. Выберите устройство ввода.</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>Нет оборудования видеозахвата.</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Устройство:</translation>
    </message>
    <message>
        <source>Capillaroscopy device is disconnected!</source>
        <translation>Устройство капилляроскопии отключено!</translation>
    </message>
    <message>
        <source>System Error!</source>
        <translation>Системная ошибка!</translation>
    </message>
    <message>
        <source>An unknown error has occurred. BRELVANTA software will be restarted!</source>
        <translation>Произошла неизвестная ошибка. Программа BRELVANTA будет перезапущена!</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>Заморозить живое изображение [Пробел]</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>Показать живое изображение [Пробел]</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>Увеличение: не выбрано</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Имя устройства: </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Цифровой зум: </translation>
    </message>
    <message>
        <source>Video Recording Failed! Check if the video is in live mode!</source>
        <translation>Запись видео не удалась! Проверьте, что видео в режиме реального времени!</translation>
    </message>
    <message>
        <source>Processing Failed!</source>
        <translation>Ошибка обработки!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Processing Please Wait....</source>
        <translation>Идёт обработка, подождите....</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Please wait while it may take up to 15 seconds...</source>
        <translation>Подождите, это может занять до 15 секунд...</translation>
    </message>
    <message>
        <source>Processed!</source>
        <translation>Обработано!</translation>
    </message>
    <message>
        <source>Not live: the camera &quot;%1&quot; is disconnected.</source>
        <translation>Не в реальном времени: камера «%1» отключена.</translation>
    </message>
    <message>
        <source>Camera Disconnected</source>
        <translation>Камера отключена</translation>
    </message>
    <message>
        <source>The camera &quot;%1&quot; is disconnected. The picture on display is the last one it delivered.

It starts again by itself when it is connected again; Retry starts it now.</source>
        <translation>Камера «%1» отключена. На экране последний кадр, который она передала.

Она запустится сама, когда её снова подключат; «Повторить» запускает её сейчас.</translation>
    </message>
    <message>
        <source>Not live: the camera &quot;%1&quot; delivers no picture. Press F12 to restart it.</source>
        <translation>Не в реальном времени: камера «%1» не передаёт изображение. Нажмите F12, чтобы перезапустить её.</translation>
    </message>
    <message>
        <source>No picture: the camera &quot;%1&quot; could not be started. Press F12 to try again.</source>
        <translation>Нет изображения: не удалось запустить камеру «%1». Нажмите F12, чтобы попробовать снова.</translation>
    </message>
    <message>
        <source>Camera head not answering: magnification and calibration stay as they were.</source>
        <translation>Головка камеры не отвечает: увеличение и калибровка остаются прежними.</translation>
    </message>
    <message>
        <source>Video Recording Failed! The video &quot;%1&quot; cannot be written: %2</source>
        <translation>Не удалось записать видео! Видео «%1» не может быть записано: %2</translation>
    </message>
    <message>
        <source>Video Recording Failed!</source>
        <translation>Не удалось записать видео!</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; could not be written to the end: %2

The recording has stopped; the part recorded before plays.</source>
        <translation>Видео «%1» не удалось записать до конца: %2

Запись остановлена; записанная ранее часть воспроизводится.</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; could not be written: %2

The recording is lost; the incomplete file was removed.</source>
        <translation>Не удалось записать видео «%1»: %2

Запись потеряна; неполный файл удалён.</translation>
    </message>
    <message>
        <source>Restarting the camera &quot;%1&quot;...</source>
        <translation>Перезапуск камеры «%1»...</translation>
    </message>
    <message>
        <source>The camera properties are those of the capillaroscope camera: choose it as the live device first.</source>
        <translation>Свойства камеры относятся к камере капилляроскопа: сначала выберите её в качестве устройства живого изображения.</translation>
    </message>
    <message>
        <source>The file could not be moved aside either; the next lens correction writes new maps over it.</source>
        <translation>Файл также не удалось отложить; следующая коррекция объектива запишет поверх него новые карты.</translation>
    </message>
    <message>
        <source>The file was set aside as %1; the next lens correction writes new maps.</source>
        <translation>Файл отложен под именем %1; следующая коррекция объектива запишет новые карты.</translation>
    </message>
    <message>
        <source>Lens Correction</source>
        <translation>Коррекция объектива</translation>
    </message>
    <message>
        <source>The lens-correction maps %1 cannot be used: %2.</source>
        <translation>Карты коррекции объектива %1 нельзя использовать: %2.</translation>
    </message>
    <message>
        <source>Video Recording Failed! The camera&apos;s frames cannot be recorded: %1</source>
        <translation>Ошибка записи видео! Кадры камеры не могут быть записаны: %1</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Запись видео</translation>
    </message>
    <message>
        <source>The recording has reached its time limit of %1 minutes and has stopped.</source>
        <translation>Запись достигла ограничения по времени в %1 мин и остановлена.</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; was cut off when the program last ended. It has been mended and plays up to its last second recorded.</source>
        <translation>Видео «%1» было оборвано при последнем завершении программы. Оно восстановлено и воспроизводится до последней записанной секунды.</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; was cut off when the program last ended and cannot be mended: %2</source>
        <translation>Видео «%1» было оборвано при последнем завершении программы, и его нельзя восстановить: %2</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; is back but did not start again</source>
        <translation>камера «%1» снова подключена, но не запустилась</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; came back with frames of %2 × %3 pixels; the recording&apos;s are %4 × %5</source>
        <translation>камера «%1» вернулась с кадрами %2 × %3 пикселей; кадры записи — %4 × %5</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; was away longer than one video can hold</source>
        <translation>камера «%1» отсутствовала дольше, чем может вместить одно видео</translation>
    </message>
    <message>
        <source>The camera &quot;%1&quot; is back: the recording goes on in the same video; its %2 s without the camera show the last frame before.</source>
        <translation>Камера «%1» снова подключена: запись продолжается в том же видео; её %2 с без камеры показывают последний кадр перед отключением.</translation>
    </message>
    <message>
        <source>The recording has stopped: %1.

The video &quot;%2&quot; holds what was recorded before and plays.</source>
        <translation>Запись остановлена: %1.

Видео «%2» содержит записанное до этого и воспроизводится.</translation>
    </message>
</context>
<context>
    <name>MainwindowMeasurements</name>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>Нарисуйте линию перетаскиванием.</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>Нарисуйте окружность, отметив три точки на её контуре.</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>Нарисуйте окружность, перетаскивая её радиус.</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>Нарисуйте угол, перетаскивая две линии.</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>Нарисуйте угол, отметив три точки.</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>Нарисуйте путь, чтобы создать кривую.</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>Нарисуйте путь, чтобы создать область произвольной формы.</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>Нарисуйте многоугольник, щёлкая по его вершинам. Дважды щёлкните, чтобы замкнуть многоугольник.</translation>
    </message>
    <message>
        <source>Draw point to point Free Lines . Double click to end the line.</source>
        <translation>Рисуйте свободные линии от точки к точке. Дважды щёлкните, чтобы завершить линию.</translation>
    </message>
    <message>
        <source>Draw an ellipse by dragging</source>
        <translation>Нарисуйте эллипс перетаскиванием</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate.</source>
        <translation>Нарисуйте линию от объекта, который нужно подписать.</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>Нарисуйте линию от объекта, который нужно подписать, и введите подпись.</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>Скрыть таблицу</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>Показать таблицу</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Размер сетки</translation>
    </message>
    <message>
        <source>Enter the grid size </source>
        <translation>Введите размер сетки </translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>Введите размер сетки [пиксели]:</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Необходимо ввести расстояние больше нуля.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
</context>
<context>
    <name>NVCMainWindow</name>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Нет живого изображения для съёмки!</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Нет изображения для сохранения.</translation>
    </message>
    <message>
        <source>Image Not Saved</source>
        <translation>Изображение не сохранено</translation>
    </message>
    <message>
        <source>The picture could not be saved as
%1

%2</source>
        <translation>Не удалось сохранить изображение как
%1

%2</translation>
    </message>
    <message>
        <source>No Magnification</source>
        <translation>Без увеличения</translation>
    </message>
    <message>
        <source>Audio Note Not Saved</source>
        <translation>Аудиозаметка не сохранена</translation>
    </message>
    <message>
        <source>The audio note could not be saved as
%1

%2</source>
        <translation>Не удалось сохранить аудиозаметку как
%1

%2</translation>
    </message>
    <message>
        <source>The measurement table is too large to be stored in this picture format.</source>
        <translation>Таблица измерений слишком велика для сохранения в этом формате изображения.</translation>
    </message>
    <message>
        <source>The measurement table is too large to be stored in this picture format.
The picture was not saved as
%1</source>
        <translation>Таблица измерений слишком велика для сохранения в этом формате изображения.
Изображение не сохранено как
%1</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>Не удалось сохранить изображение: %1</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Недостаточно памяти для изображения размером %1 x %2 пикселей.</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonFrame</name>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Сбросить вид</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Align Images</source>
        <translation>Выровнять изображения</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Поочерёдный показ</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>Изображение сохранено!</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonWidget</name>
    <message>
        <source>Overlay Window</source>
        <translation>Окно наложения</translation>
    </message>
    <message>
        <source>Select Images</source>
        <translation>Выбрать изображения</translation>
    </message>
    <message>
        <source>Save Overlay</source>
        <translation>Сохранить наложение</translation>
    </message>
    <message>
        <source>Switch Live View [Space]</source>
        <translation>Переключить живой вид [Пробел]</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Поочерёдный показ</translation>
    </message>
    <message>
        <source>Picture Alignment</source>
        <translation>Совмещение изображений</translation>
    </message>
    <message>
        <source>Interval Display Timer</source>
        <translation>Интервал поочерёдного показа</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>Вписать в окно</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>Исходный размер</translation>
    </message>
    <message>
        <source>Full Screen View</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Сбросить вид</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Сбросить вид</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Сбросить поворот</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Сбросить масштаб</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Сбросить непрозрачность</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Открыть изображения</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Все файлы (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Alignment Failure!</source>
        <translation>Совмещение не удалось!</translation>
    </message>
    <message>
        <source>Select two images for alignment!</source>
        <translation>Выберите два изображения для совмещения!</translation>
    </message>
    <message>
        <source>Features are insufficient to align images!</source>
        <translation>Недостаточно характерных точек для совмещения изображений!</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>Неверный источник!</translation>
    </message>
    <message>
        <source>The overlay picture could not be read again to align it.

%1</source>
        <translation>Не удалось повторно прочитать накладываемое изображение для выравнивания.

%1</translation>
    </message>
</context>
<context>
    <name>PictureComment</name>
    <message>
        <source>The picture %1 cannot be written: %2</source>
        <translation>Не удаётся записать изображение %1: %2</translation>
    </message>
    <message>
        <source>The comment is too long for the picture %1: a JPEG picture holds at most 65,000 characters of comment.</source>
        <translation>Комментарий слишком длинный для изображения %1: изображение JPEG вмещает не более 65 000 символов комментария.</translation>
    </message>
    <message>
        <source>The comment cannot be stored in %1: it is not a complete JPEG or PNG picture.</source>
        <translation>Комментарий нельзя сохранить в %1: это не полное изображение JPEG или PNG.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать изображение %1: %2</translation>
    </message>
    <message>
        <source>The picture %1 cannot be edited: %2</source>
        <translation>Невозможно изменить изображение %1: %2</translation>
    </message>
</context>
<context>
    <name>PictureCopy</name>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but its measurements file %2 could not be: %3</source>
        <translation>%1 сохранён, но его файл измерений %2 сохранить не удалось: %3</translation>
    </message>
    <message>
        <source>%1 already exists, but it is the measurements file of no picture there: it may be a file of your own.</source>
        <translation>%1 уже существует, но не является файлом измерений ни одного изображения в этой папке: возможно, это ваш собственный файл.</translation>
    </message>
    <message>
        <source>%1 already exists and is the measurements file of %2 as well: a measurements file is named after its picture without the suffix.</source>
        <translation>%1 уже существует и является также файлом измерений %2: файл измерений называется по имени своего изображения без расширения.</translation>
    </message>
    <message>
        <source>Replace it with the measurements of %1?
Yes replaces it. No saves %2 without its measurements and keeps %3 as it is. Cancel saves nothing.</source>
        <translation>Заменить его измерениями %1?
«Да» заменяет его. «Нет» сохраняет %2 без измерений и оставляет %3 как есть. «Отмена» ничего не сохраняет.</translation>
    </message>
    <message>
        <source>%1 was saved without its measurements: %2 already exists and was kept as it is.</source>
        <translation>%1 сохранён без измерений: %2 уже существует и оставлен как есть.</translation>
    </message>
    <message>
        <source>%1 was saved without its measurements: %2 appeared meanwhile and was kept as it is.</source>
        <translation>%1 сохранён без измерений: %2 тем временем появился и оставлен как есть.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The picture &apos;%1&apos; cannot be opened: %2</source>
        <translation>Не удаётся открыть изображение «%1»: %2</translation>
    </message>
    <message>
        <source>Unknown image format</source>
        <translation>Неизвестный формат изображения</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; cannot be read: %2</source>
        <translation>Не удаётся прочитать изображение «%1»: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a picture format the program writes.</source>
        <translation>«%1» не является форматом изображения, который записывает программа.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>Не удалось закодировать изображение.</translation>
    </message>
    <message>
        <source>The picture could not be written to the file.</source>
        <translation>Не удалось записать изображение в файл.</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is damaged and was not opened: %2</source>
        <translation>Изображение «%1» повреждено и не было открыто: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>его заголовок не читается</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; was not opened: %2</source>
        <translation>Изображение «%1» не было открыто: %2</translation>
    </message>
    <message>
        <source>the TIFF decoder could not read its data</source>
        <translation>декодер TIFF не смог прочитать его данные</translation>
    </message>
    <message>
        <source>at %1 pixels (%2 megapixels) it is larger than the %3 megapixels the program can show and measure.</source>
        <translation>при %1 пикселей (%2 мегапикселей) оно больше %3 мегапикселей, которые программа может показать и измерить.</translation>
    </message>
    <message>
        <source>at %1 pixels it needs about %2 MB of memory, and only %3 MB are free.</source>
        <translation>при %1 пикселей ему нужно около %2 МБ памяти, а свободно только %3 МБ.</translation>
    </message>
    <message>
        <source>its %1 chunk claims %2 bytes, but only %3 follow in the file.</source>
        <translation>его блок %1 заявляет %2 байт, но в файле за ним следует только %3.</translation>
    </message>
    <message>
        <source>its segment %1 claims %2 bytes, but only %3 follow in the file.</source>
        <translation>его сегмент %1 заявляет %2 байт, но в файле за ним следует только %3.</translation>
    </message>
    <message>
        <source>the decoder could not make a picture of %1 × %2 pixels from it.</source>
        <translation>декодер не смог получить из него изображение размером %1 × %2 пикселей.</translation>
    </message>
    <message>
        <source>its compressed text (%1 chunk) inflates to more than %2 MB, more than any text of a picture needs.</source>
        <translation>его сжатый текст (блок %1) распаковывается более чем в %2 МБ — больше, чем нужно любому тексту изображения.</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is incomplete or damaged and was not opened: %2</source>
        <translation>Изображение «%1» неполное или повреждено и не было открыто: %2</translation>
    </message>
    <message>
        <source>its header declares %1 pixels, which %2 bytes cannot hold.</source>
        <translation>его заголовок объявляет %1 пикселей, которые не поместятся в %2 байт.</translation>
    </message>
    <message>
        <source>its header declares %1 pixels, more than its %2 bytes can hold: beyond %3 megapixels a picture needs a byte of its file for every %4 pixels.</source>
        <translation>его заголовок объявляет %1 пикселей, больше, чем вмещают его %2 байт: свыше %3 мегапикселей изображению нужен байт файла на каждые %4 пикселей.</translation>
    </message>
    <message>
        <source>the decoder could not read its data.</source>
        <translation>декодер не смог прочитать его данные.</translation>
    </message>
    <message>
        <source>its contents are not a picture format the program reads.</source>
        <translation>его содержимое не является форматом изображения, который читает программа.</translation>
    </message>
    <message>
        <source>its picture data cannot be decoded.</source>
        <translation>данные изображения не удаётся декодировать.</translation>
    </message>
</context>
<context>
    <name>PicturesWidget</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Не удаётся прочитать папку %1.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Не удаётся прочитать %1.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Send As Email</source>
        <translation>Отправить по электронной почте</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name: a name may not be empty, &quot;.&quot; or &quot;..&quot;, and may not contain a folder separator.</source>
        <translation>«%1» нельзя использовать как имя файла: имя не может быть пустым, «.» или «..» и не может содержать разделитель папок.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: %2 exists already.</source>
        <translation>Не удалось переименовать %1: %2 уже существует.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: %2</source>
        <translation>Не удалось переименовать %1: %2</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Удалить файл(ы)</translation>
    </message>
    <message>
        <source>%1 could not be deleted: %2</source>
        <translation>Не удалось удалить %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>Не удалось открыть %1.</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Сохранить копию</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>Files not listed, their names not being valid UTF-8: %1</source>
        <translation>Файлы, не показанные в списке (их имена — не корректный UTF-8): %1</translation>
    </message>
    <message>
        <source>Folders not shown in the folder tree, their names not being valid UTF-8: %1</source>
        <translation>Папки, не показанные в дереве папок (их имена — не корректный UTF-8): %1</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>%1 file(s) being pasted into %2</source>
        <translation>Вставка файлов (%1) в %2</translation>
    </message>
    <message>
        <source>The files of the last paste are still being copied. Wait for them, or cancel that paste, then paste again.</source>
        <translation>Файлы предыдущей вставки ещё копируются. Дождитесь окончания или отмените ту вставку, затем вставьте снова.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 is no longer where it was copied or cut from (it was moved or deleted since) and was not pasted.</source>
        <translation>%1 больше нет там, откуда он был скопирован или вырезан (с тех пор он перемещён или удалён), и он не вставлен.</translation>
    </message>
    <message>
        <source>The paste was cancelled: %1 file(s) had been pasted; nothing of the file being copied was kept.</source>
        <translation>Вставка отменена: вставлено файлов: %1; от копировавшегося файла ничего не сохранено.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: the comments file %2 exists already and would become its comment.</source>
        <translation>Не удалось переименовать %1: файл комментариев %2 уже существует и стал бы его комментарием.</translation>
    </message>
    <message>
        <source>%1 exists already.</source>
        <translation>%1 уже существует.</translation>
    </message>
    <message>
        <source>%1 was not renamed: its comments file %2 could not be renamed: %3</source>
        <translation>%1 не переименован: не удалось переименовать его файл комментариев %2: %3</translation>
    </message>
    <message>
        <source>The comments file %1 could not be renamed: %2</source>
        <translation>Не удалось переименовать файл комментариев %1: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 permanently?</source>
        <translation>Вы действительно хотите безвозвратно удалить %1?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these %1 files permanently?</source>
        <translation>Вы действительно хотите безвозвратно удалить эти файлы (%1)?</translation>
    </message>
    <message>
        <source>The comments file %1 could not be deleted: %2</source>
        <translation>Не удалось удалить файл комментариев %1: %2</translation>
    </message>
    <message>
        <source>Its measurements file %1 is deleted with it.</source>
        <translation>Его файл измерений %1 будет удалён вместе с ним.</translation>
    </message>
    <message>
        <source>These measurements files are deleted with them: %1</source>
        <translation>Эти файлы измерений будут удалены вместе с ними: %1</translation>
    </message>
    <message>
        <source>%1 stays: it is the measurements file of %2 as well.</source>
        <translation>%1 сохраняется: это также файл измерений для %2.</translation>
    </message>
    <message>
        <source>A copy is still being saved:
%1

Wait for it to end, then save the next one.</source>
        <translation>Копия ещё сохраняется:
%1

Дождитесь её завершения, затем сохраните следующую.</translation>
    </message>
    <message>
        <source>%1 being saved as %2</source>
        <translation>%1 сохраняется как %2</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Preset 1</source>
        <translation>Предустановка 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Предустановка 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Предустановка 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Предустановка 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Предустановка 5</translation>
    </message>
</context>
<context>
    <name>PrintedFile</name>
    <message>
        <source>the document could not be made in memory: %1</source>
        <translation>не удалось создать документ в памяти: %1</translation>
    </message>
    <message>
        <source>the document could not be drawn.</source>
        <translation>не удалось нарисовать документ.</translation>
    </message>
    <message>
        <source>the document could not be drawn whole.</source>
        <translation>не удалось нарисовать документ целиком.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Line: </source>
        <translation>Линия: </translation>
    </message>
    <message>
        <source>Diameter: </source>
        <translation>Диаметр: </translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>An ellipse will be drawn. Choose width and height:</source>
        <translation>Будет нарисован эллипс. Выберите ширину и высоту:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
</context>
<context>
    <name>ReportAttributes</name>
    <message>
        <source>Measurement Results</source>
        <translation>Результаты измерений</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>Папка отчёта</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>The report could not be written to %1:
%2</source>
        <translation>Не удалось записать отчёт в %1:
%2</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <source>The first page is too big to fit in one page and will be split into two.</source>
        <translation>Первая страница не помещается на один лист и будет разделена на две.</translation>
    </message>
    <message>
        <source>the PDF could not be drawn.</source>
        <translation>не удалось построить PDF.</translation>
    </message>
    <message>
        <source>To put a picture into the report, open it in the main window (click it in the picture browser) while this window is open. It takes the first free place. A click on a picture here takes it out again.</source>
        <translation>Чтобы добавить изображение в отчёт, откройте его в главном окне (щёлкните его в обозревателе изображений), пока это окно открыто. Оно займёт первое свободное место. Щелчок по изображению здесь убирает его.</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Click on
 an image
 to insert</source>
        <translation>Щёлкните
 по снимку,
 чтобы вставить</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>it could be read only in part.</source>
        <translation>его удалось прочитать лишь частично.</translation>
    </message>
    <message>
        <source>the copy it is read from could not be made: %1</source>
        <translation>не удалось создать копию, из которой он читается: %1</translation>
    </message>
    <message>
        <source>it could not be read whole, so nothing is written over it: %1</source>
        <translation>его не удалось прочитать целиком, поэтому поверх него ничего не записывается: %1</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>it could be read only in part.</source>
        <translation>его удалось прочитать лишь частично.</translation>
    </message>
</context>
<context>
    <name>SettingsFileLock</name>
    <message>
        <source>another running copy of the program holds its lock file %1.</source>
        <translation>другая запущенная копия программы удерживает его файл блокировки %1.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made.</source>
        <translation>его файл блокировки %1 не может быть создан.</translation>
    </message>
</context>
<context>
    <name>SimpleReport</name>
    <message>
        <source>Click here to insert reference / setup image</source>
        <translation>Щёлкните здесь, чтобы вставить эталонный снимок / снимок установки</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>ADD TITLE</source>
        <translation>ДОБАВЬТЕ ЗАГОЛОВОК</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Подзаголовок</translation>
    </message>
    <message>
        <source>Company/institute name and address,
telephone</source>
        <translation>Название и адрес компании/учреждения,
телефон</translation>
    </message>
    <message>
        <source>Physician Name</source>
        <translation>ФИО врача</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Примечания:</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Меню</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Новый шаблон</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Открыть шаблон</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Сохранить шаблон</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Удалить шаблон</translation>
    </message>
    <message>
        <source>Send As Email</source>
        <translation>Отправить по эл. почте</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>The templates could not be written to %1.
Check that its folder exists and can be written.</source>
        <translation>Не удалось записать шаблоны в %1.
Проверьте, что папка существует и доступна для записи.</translation>
    </message>
    <message>
        <source>Click here to add logo</source>
        <translation>Щёлкните здесь, чтобы добавить логотип</translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation>подзаголовок</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Введите имя шаблона.</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Имя шаблона</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>Шаблон с таким именем уже существует.
Введите другое имя</translation>
    </message>
    <message>
        <source>Template name cannot be empty.
Please enter a valid name</source>
        <translation>Имя шаблона не может быть пустым.
Введите допустимое имя</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or &quot;\&quot;, nor be &quot;.&quot; or &quot;..&quot;.
Please enter a valid name</source>
        <translation>Имя шаблона не может содержать «/» или «\», а также быть «.» или «..».
Введите допустимое имя</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Удаление шаблона</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>Вы действительно хотите удалить текущий шаблон?</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Do you want to remove the logo?</source>
        <translation>Удалить логотип?</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Открыть изображения</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Все файлы (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Removing Reference Image</source>
        <translation>Удаление эталонного изображения</translation>
    </message>
    <message>
        <source>Do you want to remove reference image?</source>
        <translation>Удалить эталонное изображение?</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>No private temporary folder could be created for the e-mailed report.</source>
        <translation>Не удалось создать личную временную папку для отправляемого отчёта.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>The program could not be started again.
Please start it again yourself.</source>
        <translation>Не удалось перезапустить программу.
Запустите её снова самостоятельно.</translation>
    </message>
    <message>
        <source>Brelvanta is still closing.
It starts as soon as it has closed.</source>
        <translation>Brelvanta ещё закрывается.
Программа запустится, как только закроется.</translation>
    </message>
</context>
<context>
    <name>UndistortionMapFile</name>
    <message>
        <source>it is no XML, YAML or JSON file of OpenCV</source>
        <translation>это не файл OpenCV в формате XML, YAML или JSON</translation>
    </message>
    <message>
        <source>it is nested %1 levels deep, a map file %2 at most</source>
        <translation>вложенность — %1 уровней, у файла карт не более %2</translation>
    </message>
    <message>
        <source>it has %1 nodes, a map file %2 at most</source>
        <translation>в нём %1 узлов, у файла карт не более %2</translation>
    </message>
    <message>
        <source>it holds no map%1</source>
        <translation>в нём нет map%1</translation>
    </message>
    <message>
        <source>its map%1 is no matrix</source>
        <translation>его map%1 не является матрицей</translation>
    </message>
    <message>
        <source>its map%1 is of no remap type</source>
        <translation>его map%1 не относится ни к одному типу remap</translation>
    </message>
    <message>
        <source>its map%1 claims %2 × %3 entries</source>
        <translation>его map%1 заявляет %2 × %3 элементов</translation>
    </message>
    <message>
        <source>its map%1 holds %2 values for %3 × %4 entries</source>
        <translation>его map%1 содержит %2 значений для %3 × %4 элементов</translation>
    </message>
    <message>
        <source>it is %1 MB, a map file %2 MB at most</source>
        <translation>его размер %1 МБ, у файла карт не более %2 МБ</translation>
    </message>
    <message>
        <source>OpenCV cannot open it</source>
        <translation>OpenCV не может его открыть</translation>
    </message>
    <message>
        <source>OpenCV cannot read it</source>
        <translation>OpenCV не может его прочитать</translation>
    </message>
    <message>
        <source>its maps are empty or of two sizes</source>
        <translation>его карты пусты или разного размера</translation>
    </message>
    <message>
        <source>OpenCV cannot encode the maps.</source>
        <translation>OpenCV не может закодировать карты.</translation>
    </message>
    <message>
        <source>the maps are too large for a file.</source>
        <translation>карты слишком велики для файла.</translation>
    </message>
</context>
<context>
    <name>ZoomandFocus</name>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Enable/Disable AutoFocus</source>
        <translation>Вкл./выкл. автофокус</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Зум</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Эксп.</translation>
    </message>
    <message>
        <source>Enable/Disable AutoExposure</source>
        <translation>Вкл./выкл. автоэкспозицию</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Затвор</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
</context>
<context>
    <name>brelvantaAboutForm</name>
    <message>
        <source>About Brelvanta Image Viewer</source>
        <translation>О программе просмотра изображений Brelvanta</translation>
    </message>
    <message>
        <source>BILD</source>
        <translation>BILD</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>calibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Align the line over the reference scale and 
enter measured distance and unit:</source>
        <translation>Совместите линию с эталонной шкалой и 
введите измеренное расстояние и единицу:</translation>
    </message>
</context>
<context>
    <name>capillaroscopecameraproperties</name>
    <message>
        <source>Camera Properties</source>
        <translation>Свойства камеры</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Управление цветом</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>Автобаланс белого</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>Разовый баланс белого</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>Усиление R</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>Усиление G</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>Усиление B</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>capillaroscopy5MPForm</name>
    <message>
        <source>Camera Resolution</source>
        <translation>Разрешение камеры</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>2592x1944</source>
        <translation>2592x1944</translation>
    </message>
    <message>
        <source>2000x1500</source>
        <translation>2000x1500</translation>
    </message>
    <message>
        <source>1920x1080</source>
        <translation>1920x1080</translation>
    </message>
    <message>
        <source>640x480</source>
        <translation>640x480</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>imageContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Обработка изображения</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Черно-белое</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Усиленный контраст</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
</context>
<context>
    <name>magnificationDialog</name>
    <message>
        <source>Magnifications and Calibration Manager</source>
        <translation>Менеджер увеличений и калибровок</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>Увеличения:</translation>
    </message>
    <message>
        <source>Add Magnification</source>
        <translation>Добавить увеличение</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>Откалибровать увеличение</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Откалибровать</translation>
    </message>
    <message>
        <source>Remove Magnification</source>
        <translation>Удалить увеличение</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Сбросить калибровку</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Текущее увеличение:</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by +0.01 </source>
        <translation>Стандартная калибровка 1 мм скорректирована на +0,01 </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Rectangle Dialog</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>A rectangle will be drawn. Choose width and height:</source>
        <translation>Будет нарисован прямоугольник. Выберите ширину и высоту:</translation>
    </message>
    <message>
        <source>Width (mm/pixels):</source>
        <translation>Ширина (мм/пикс.):</translation>
    </message>
    <message>
        <source>Height (mm/pixels):</source>
        <translation>Высота (мм/пикс.):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>videoContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Обработка изображения</translation>
    </message>
    <message>
        <source>Camera Adjustments</source>
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Manual/Auto Brightness</source>
        <translation>Яркость: вручную/авто</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>Шумоподавление</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Предустановка 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Предустановка 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Предустановка 3</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Настройка изображения</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
</TS>
