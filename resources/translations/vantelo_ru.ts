<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Vantelo</name>
    <message id="IDD_OK">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="IDD_CANCEL">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="IDD_CLOSE">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="IDD_ABOUT">
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message id="IDD_HELP">
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message id="IDD_QUIT">
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message id="IDD_APP_HOME_PAGE">
        <source>Vantelo Home Page</source>
        <translation>Сайт Vantelo</translation>
    </message>
    <message id="IDD_COMPANY_PAGE">
        <source>Company Home Page</source>
        <translation>Сайт разработчиков</translation>
    </message>
    <message id="IDD_PRIVACY_POLICY">
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message id="IDD_SUBMIT_TICKET">
        <source>Report a Problem</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message id="IDD_RECORD">
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message id="IDD_PAUSE">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="IDD_STOP">
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message id="IDD_CUT">
        <source>Cut</source>
        <translation>Обрезка</translation>
    </message>
    <message id="IDD_SAVE">
        <source>Save</source>
        <translation>Сохранение</translation>
    </message>
    <message id="IDD_FULL_SCREEN">
        <source>Full Screen</source>
        <translation>Весь экран</translation>
    </message>
    <message id="IDD_REGION">
        <source>Region</source>
        <translation>Область</translation>
    </message>
    <message id="IDD_FPS">
        <source>Frames per second</source>
        <translation>Кадров в секунду</translation>
    </message>
    <message id="IDD_INSTRUCTIONS">
        <source>Drag the red handles to choose the first and the last frame, then press Play to watch the selection.</source>
        <translation>Перетащите красные маркеры, чтобы выбрать первый и последний кадр, затем нажмите «Воспроизвести», чтобы посмотреть выделение.</translation>
    </message>
    <message id="IDD_RESOLUTION_EQUAL">
        <source>Original size</source>
        <translation>Исходный размер</translation>
    </message>
    <message id="IDD_RESOLUTION_CUSTOM">
        <source>Custom size</source>
        <translation>Свой размер</translation>
    </message>
    <message id="IDD_WIDTH">
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message id="IDD_HEIGHT">
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message id="IDD_KEEP_ASPECT_RATIO">
        <source>Keep aspect ratio</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message id="IDD_FPS_EQUAL">
        <source>Original frame rate</source>
        <translation>Исходная частота кадров</translation>
    </message>
    <message id="IDD_FORCE_FPS">
        <source>Custom frame rate</source>
        <translation>Своя частота кадров</translation>
    </message>
    <message id="IDD_NOTE">
        <source>A higher frame rate gives smoother motion and a larger file.</source>
        <translation>Чем выше частота кадров, тем плавнее движение и больше файл.</translation>
    </message>
    <message id="IDD_GENERATE_GIF">
        <source>Export GIF</source>
        <translation>Экспорт в GIF</translation>
    </message>
    <message id="IDD_LOW_FRAME_NUMBER">
        <source>Select at least three frames to export.</source>
        <translation>Для экспорта выделите не менее трёх кадров.</translation>
    </message>
    <message id="IDD_INVALID_DIMENSION">
        <source>The width and the height must be whole numbers other than 0.</source>
        <translation>Ширина и высота должны быть целыми числами, отличными от 0.</translation>
    </message>
    <message id="IDD_GIF_SAVED_OK">
        <source>The GIF image was saved.</source>
        <translation>Изображение GIF сохранено.</translation>
    </message>
    <message id="IDD_PLAY">
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message id="IDD_TOOL_MISSING">
        <source>The encoder “%1” could not be started. Check that it is installed.</source>
        <translation>Не удалось запустить кодировщик «%1». Проверьте, что он установлен.</translation>
    </message>
    <message id="IDD_TOOL_FAILED">
        <source>The encoder “%1” stopped with an error (%2). No image was made.</source>
        <translation>Кодировщик «%1» остановился с ошибкой (%2). Изображение не создано.</translation>
    </message>
    <message id="IDD_NO_OUTPUT">
        <source>The encoder “%1” ended without making an image.</source>
        <translation>Кодировщик «%1» завершился, не создав изображение.</translation>
    </message>
    <message id="IDD_MOVE_FAILED">
        <source>The image could not be saved as “%1”: %2.</source>
        <translation>Не удалось сохранить изображение как «%1»: %2.</translation>
    </message>
    <message id="IDD_FRAMES_NOT_WRITTEN">
        <source>%1 of %2 frames could not be written to “%3”. The disk may be full. The Cut tab shows the recording, but only the written frames can be exported.</source>
        <translation>Не удалось записать %1 из %2 кадров в «%3». Возможно, диск заполнен. Вкладка «Обрезка» показывает запись, но экспортировать можно только записанные кадры.</translation>
    </message>
    <message id="IDD_FOLDER_NOT_USABLE">
        <source>The working folder “%1” cannot be used: something other than a folder is at its place. Move it away and export again.</source>
        <translation>Рабочую папку «%1» нельзя использовать: на её месте находится не папка. Переместите это и повторите экспорт.</translation>
    </message>
    <message id="IDD_INVALID_LOOP_COUNT">
        <source>The loop count must be a whole number from 0 to 65535 (0 loops forever).</source>
        <translation>Число повторов должно быть целым числом от 0 до 65535 (0 — бесконечно).</translation>
    </message>
    <message id="IDD_PROGRESS_WORKING">
        <source>Working, please wait…</source>
        <translation>Выполняется, подождите…</translation>
    </message>
    <message id="IDD_PROGRESS_CANCEL">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="IDD_PROGRESS_PALETTE">
        <source>Choosing the colours of the GIF…</source>
        <translation>Подбор цветов GIF…</translation>
    </message>
    <message id="IDD_PROGRESS_ENCODING_GIF">
        <source>Encoding the GIF…</source>
        <translation>Кодирование GIF…</translation>
    </message>
    <message id="IDD_PROGRESS_ENCODING_WEBP">
        <source>Encoding the WebP image (%1 frames)…</source>
        <translation>Кодирование изображения WebP (кадров: %1)…</translation>
    </message>
    <message id="IDD_TOOL_NOT_FOUND">
        <source>The encoder “%1” was not found. Check that it is installed.</source>
        <translation>Кодировщик «%1» не найден. Проверьте, что он установлен.</translation>
    </message>
    <message id="IDD_TOOL_NOT_EXECUTABLE">
        <source>The encoder “%1” cannot be run: the file in its place is not an executable program.</source>
        <translation>Кодировщик «%1» нельзя запустить: файл на его месте не является исполняемой программой.</translation>
    </message>
    <message id="IDD_TOOL_ARGUMENTS_TOO_LONG">
        <source>The encoder “%1” could not be started: the list of frames is too long for the system. Select fewer frames and export again.</source>
        <translation>Не удалось запустить кодировщик «%1»: список кадров слишком длинный для системы. Выделите меньше кадров и повторите экспорт.</translation>
    </message>
    <message id="IDD_TOOL_NOT_STARTED">
        <source>The encoder “%1” could not be started: %2.</source>
        <translation>Не удалось запустить кодировщик «%1»: %2.</translation>
    </message>
    <message id="IDD_FRAMES_LEFT_OUT">
        <source>%1 of the %2 selected frames were left out because they are missing, unreadable or of another size.</source>
        <translation>Пропущено кадров: %1 из %2 выделенных, потому что они отсутствуют, не читаются или другого размера.</translation>
    </message>
    <message id="IDD_ABOUT_TEXT">
        <source>Records the screen, edits the recording frame by frame and saves it as an animated GIF, WebP or APNG image or as an MP4 or WebM video.

%1</source>
        <translation>Записывает экран, покадрово редактирует запись и сохраняет её как анимированное изображение GIF, WebP или APNG либо как видео MP4 или WebM.

%1</translation>
    </message>
    <message id="IDD_WEBP_GROUP">
        <source>Animated WebP image</source>
        <translation>Анимированное изображение WebP</translation>
    </message>
    <message id="IDD_WEBP_LOOPS">
        <source>Loops (0 = forever):</source>
        <translation>Повторы (0 = бесконечно):</translation>
    </message>
    <message id="IDD_WEBP_EXPORT">
        <source>Export WebP</source>
        <translation>Экспорт в WebP</translation>
    </message>
    <message id="IDD_WEBP_SAVED_OK">
        <source>The WebP image was saved as “%1”.</source>
        <translation>Изображение WebP сохранено как «%1».</translation>
    </message>
    <message id="IDD_GIF_SAVED_AS">
        <source>The GIF image was saved as “%1”.</source>
        <translation>Изображение GIF сохранено как «%1».</translation>
    </message>
    <message id="IDD_GIF_ENCODER">
        <source>Encoder:</source>
        <translation>Кодировщик:</translation>
    </message>
    <message id="IDD_GIF_ENCODER_FFMPEG">
        <source>ffmpeg (three runs)</source>
        <translation>ffmpeg (три прохода)</translation>
    </message>
    <message id="IDD_GIF_ENCODER_BUILT_IN">
        <source>Built-in</source>
        <translation>Встроенный</translation>
    </message>
    <message id="IDD_GIF_ENCODER_BUILT_IN_TIP">
        <source>Sharper, smaller, faster</source>
        <translation>Чётче, меньше, быстрее</translation>
    </message>
    <message id="IDD_GIF_DITHER">
        <source>Dither</source>
        <translation>Сглаживание</translation>
    </message>
    <message id="IDD_GIF_DITHER_TIP">
        <source>Mixes palette colours so that gradients and photos do not show bands (built-in encoder only)</source>
        <translation>Смешивает цвета палитры, чтобы на градиентах и фотографиях не было полос (только встроенный кодировщик)</translation>
    </message>
    <message id="IDD_GIF_FRAME_UNREADABLE">
        <source>Frame %1 of the selection cannot be read.</source>
        <translation>Не удаётся прочитать кадр %1 выделения.</translation>
    </message>
    <message id="IDD_GIF_WRITE_FAILED">
        <source>The GIF cannot be written: %1</source>
        <translation>Не удаётся записать GIF: %1</translation>
    </message>
    <message id="IDD_JOURNAL_NOT_CREATED">
        <source>This recording cannot be kept on the disk (%1). It is held in memory only and ends when its memory budget is reached.</source>
        <translation>Эту запись нельзя хранить на диске (%1). Она хранится только в памяти и завершится, когда достигнет своего лимита памяти.</translation>
    </message>
    <message id="IDD_JOURNAL_STOPPED">
        <source>The recording can no longer be kept on the disk (%1). Nothing captured so far is lost; the recording goes on in memory and ends when its memory budget is reached.</source>
        <translation>Запись больше нельзя хранить на диске (%1). Ничего из уже снятого не потеряно; запись продолжается в памяти и завершится, когда достигнет своего лимита памяти.</translation>
    </message>
    <message id="IDD_DISK_SPACE_LOW">
        <source>The recording was stopped: less than %1 MiB is free on the disk that keeps it.</source>
        <translation>Запись остановлена: на диске, где она хранится, свободно меньше %1 МиБ.</translation>
    </message>
    <message id="IDD_RECOVER_QUESTION">
        <source>Recover the unfinished recording?</source>
        <translation>Восстановить незавершённую запись?</translation>
    </message>
    <message id="IDD_RECOVER_DETAILS">
        <source>A recording started %1 was not finished: %2 frames, %3 seconds. Recover it to trim and save it, or discard it.</source>
        <translation>Запись, начатая %1, не была завершена: кадров — %2, секунд — %3. Восстановите её, чтобы обрезать и сохранить, или удалите.</translation>
    </message>
    <message id="IDD_RECOVER">
        <source>Recover</source>
        <translation>Восстановить</translation>
    </message>
    <message id="IDD_DISCARD">
        <source>Discard</source>
        <translation>Удалить</translation>
    </message>
    <message id="IDD_JOURNAL_UNREADABLE">
        <source>An unfinished recording cannot be read (%1). It was set aside as %2.</source>
        <translation>Не удаётся прочитать незавершённую запись (%1). Она отложена как %2.</translation>
    </message>
    <message id="IDD_FRAMES_DAMAGED">
        <source>%1 of %2 frames of the recording are damaged and cannot be read: they were left out. The other frames were saved to “%3”.</source>
        <translation>%1 из %2 кадров записи повреждены и не читаются: они пропущены. Остальные кадры сохранены в «%3».</translation>
    </message>
    <message id="IDD_PROGRESS_GIF_FRAMES">
        <source>Encoding the GIF: %1 of %2 frames…</source>
        <translation>Кодирование GIF: кадр %1 из %2…</translation>
    </message>
    <message id="IDD_PROGRESS_WEBP_SCALING">
        <source>Scaling the frames for the WebP: %1 of %2…</source>
        <translation>Масштабирование кадров для WebP: %1 из %2…</translation>
    </message>
    <message id="IDD_GIF_RATE_CAPPED">
        <source>The GIF plays at %1 fps, the most viewers show: frames are left out evenly.</source>
        <translation>GIF воспроизводится с частотой %1 кадр/с — наибольшей, которую показывают программы просмотра: кадры пропускаются равномерно.</translation>
    </message>
    <message id="IDD_RATE_OF_RECORDING">
        <source>Plays at %1 fps, the recording’s own rate: no frame is shown twice.</source>
        <translation>Воспроизводится с частотой %1 кадр/с — собственной частотой записи: ни один кадр не показывается дважды.</translation>
    </message>
    <message id="IDD_WEBP_SCALE_FAILED">
        <source>The frames for the WebP cannot be written to “%1”. The disk may be full.</source>
        <translation>Не удаётся записать кадры для WebP в «%1». Возможно, диск заполнен.</translation>
    </message>
    <message id="IDD_SHARE_ASK_AGAIN">
        <source>Share the Screen Again…</source>
        <translation>Снова открыть доступ к экрану…</translation>
    </message>
    <message id="IDD_SHARE_ENDED_RECORDING">
        <source>The recording was stopped and every frame so far was kept. %1</source>
        <translation>Запись остановлена, все кадры до этого момента сохранены. %1</translation>
    </message>
    <message id="IDD_TRAY_RECORD">
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message id="IDD_TRAY_PAUSE">
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message id="IDD_TRAY_STOP">
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message id="IDD_TRAY_SHOW">
        <source>Show Vantelo</source>
        <translation>Показать Vantelo</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_SAVING">
        <source>The last recording's frames are still being written. Record again once they are written.</source>
        <translation>Кадры последней записи ещё сохраняются. Начните запись снова, когда они будут сохранены.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_EXPORTING">
        <source>An export is running. Record again once it has ended.</source>
        <translation>Идёт экспорт. Начните запись снова, когда он завершится.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_RECORDING">
        <source>A recording is already running.</source>
        <translation>Запись уже идёт.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_DIALOG">
        <source>Vantelo's window is waiting for an answer. Answer it, then record.</source>
        <translation>Окно Vantelo ждёт ответа. Ответьте, затем начните запись.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_SOURCE">
        <source>The screen cannot be recorded now.</source>
        <translation>Сейчас экран нельзя записать.</translation>
    </message>
    <message id="IDD_REMOTE_NOT_RECORDING">
        <source>Vantelo is not recording.</source>
        <translation>Vantelo не ведёт запись.</translation>
    </message>
    <message id="IDD_TRIM_SELECTION">
        <source>Frames %1–%2 (%3 to %4) · %5 frames · %6 s of %7 frames · %8 s</source>
        <translation>Кадры %1–%2 (с %3 по %4) · кадров: %5 · %6 с · всего кадров: %7 · %8 с</translation>
    </message>
    <message id="IDD_TRIM_NO_FRAME">
        <source>No frame selected</source>
        <translation>Кадры не выделены</translation>
    </message>
    <message id="IDD_TRIM_PLAYING">
        <source>Playing frame %1 · %2</source>
        <translation>Воспроизводится кадр %1 · %2</translation>
    </message>
    <message id="IDD_FEEDBACK_TIME_FRAMES">
        <source>%1 · %2 frames</source>
        <translation>%1 · кадров: %2</translation>
    </message>
    <message id="IDD_FEEDBACK_RECORDING">
        <source>Recording %1</source>
        <translation>Запись %1</translation>
    </message>
    <message id="IDD_FEEDBACK_PAUSED">
        <source>Paused at %1</source>
        <translation>Пауза на %1</translation>
    </message>
    <message id="IDD_FEEDBACK_FULL_SCREEN">
        <source>Full screen</source>
        <translation>Весь экран</translation>
    </message>
    <message id="IDD_FEEDBACK_REGION">
        <source>Region %1 × %2</source>
        <translation>Область %1 × %2</translation>
    </message>
    <message id="IDD_FEEDBACK_IDLE">
        <source>%1 · %2 fps</source>
        <translation>%1 · %2 кадр/с</translation>
    </message>
    <message id="IDD_QUIT_UNEXPORTED_TITLE">
        <source>Quit without exporting the recording?</source>
        <translation>Выйти, не экспортировав запись?</translation>
    </message>
    <message id="IDD_QUIT_UNEXPORTED">
        <source>The recording has not been saved as an image. If you quit now, it is lost: the next time Vantelo starts, it deletes the frames and does not offer the recording back.</source>
        <translation>Запись не сохранена как изображение. Если выйти сейчас, она будет потеряна: при следующем запуске Vantelo удалит кадры и не предложит восстановить запись.</translation>
    </message>
    <message id="IDD_GIF_IMAGES">
        <source>GIF images</source>
        <translation>Изображения GIF</translation>
    </message>
    <message id="IDD_WEBP_IMAGES">
        <source>WebP images</source>
        <translation>Изображения WebP</translation>
    </message>
    <message id="IDD_REPLACE_QUESTION">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» уже существует. Заменить его?</translation>
    </message>
    <message id="IDD_REPLACE">
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message id="IDD_OPEN_FOLDER">
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message id="IDD_START_DELAY">
        <source>Start Delay</source>
        <translation>Задержка начала</translation>
    </message>
    <message id="IDD_START_DELAY_NONE">
        <source>No Delay</source>
        <translation>Без задержки</translation>
    </message>
    <message id="IDD_START_DELAY_SECONDS">
        <source>%1 Seconds</source>
        <translation>Секунд: %1</translation>
    </message>
    <message id="IDD_FEEDBACK_COUNTDOWN">
        <source>Recording starts in %1 s (Record again to cancel)</source>
        <translation>Запись начнётся через %1 с (нажмите «Запись» ещё раз для отмены)</translation>
    </message>
    <message id="IDD_MEMORY_BUDGET_REACHED">
        <source>The recording stopped: it reached its memory limit of %1 MiB. All %2 frames recorded until then are kept.</source>
        <translation>Запись остановлена: достигнут её лимит памяти в %1 МиБ. Все записанные до этого кадры (%2) сохранены.</translation>
    </message>
    <message id="IDD_EMPTY_REGION">
        <source>The region has no width or no height, so there is nothing to record. Choose a larger region, then record.</source>
        <translation>У области нет ширины или высоты, поэтому записывать нечего. Выберите область побольше, затем начните запись.</translation>
    </message>
    <message id="IDD_TRY_AGAIN">
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message id="IDD_RECORDING_KEPT">
        <source>The connection to the display broke during the last recording. Its %1 frames were kept in “%2”.</source>
        <translation>Во время последней записи прервалось соединение с дисплеем. Её кадры (%1) сохранены в «%2».</translation>
    </message>
    <message id="IDD_SHOW_POINTER">
        <source>Show Pointer</source>
        <translation>Показывать указатель</translation>
    </message>
    <message id="IDD_SHOW_POINTER_TIP">
        <source>Records the mouse pointer in the frames. Where the desktop shares the screen, this takes effect with the next share.</source>
        <translation>Записывает указатель мыши в кадры. Если экран предоставляется рабочим столом, изменение вступит в силу при следующем предоставлении доступа.</translation>
    </message>
    <message id="IDD_ERROR">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="IDD_SUCCESS">
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message id="IDD_SAVE_GIF_TITLE">
        <source>Select a folder to save the GIF image</source>
        <translation>Выберите папку для сохранения изображения GIF</translation>
    </message>
    <message id="IDD_SAVE_WEBP_TITLE">
        <source>Select a folder to save the WebP image</source>
        <translation>Выберите папку для сохранения изображения WebP</translation>
    </message>
    <message id="IDD_ABOUT_APP">
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message id="IDD_HELP_APP">
        <source>%1 Help</source>
        <translation>Справка %1</translation>
    </message>
    <message id="IDD_QUIT_APP">
        <source>Quit %1</source>
        <translation>Выйти из %1</translation>
    </message>
    <message id="IDD_HOW_TO_TITLE">
        <source>How to Select a Region</source>
        <translation>Как выбрать область</translation>
    </message>
    <message id="IDD_HOW_TO_HEADING">
        <source>Select the part of the screen to record</source>
        <translation>Выберите часть экрана для записи</translation>
    </message>
    <message id="IDD_HOW_TO_STEPS">
        <source>A blue rectangle appears in the middle of the screen.&lt;ul&gt;&lt;li&gt;Drag one of the &lt;b&gt;green squares&lt;/b&gt; at its corners to resize it.&lt;/li&gt;&lt;li&gt;Click the &lt;b&gt;red square&lt;/b&gt; with the cross in its middle when the rectangle is right.&lt;/li&gt;&lt;li&gt;Press &lt;b&gt;Esc&lt;/b&gt; to keep the rectangle as it is shown.&lt;/li&gt;&lt;/ul&gt;Recording then takes only what lies inside the rectangle.</source>
        <translation>В центре экрана появится синий прямоугольник.&lt;ul&gt;&lt;li&gt;Перетащите один из &lt;b&gt;зелёных квадратов&lt;/b&gt; в его углах, чтобы изменить размер.&lt;/li&gt;&lt;li&gt;Когда прямоугольник подходит, щёлкните &lt;b&gt;красный квадрат&lt;/b&gt; с крестиком в центре.&lt;/li&gt;&lt;li&gt;Нажмите &lt;b&gt;Esc&lt;/b&gt;, чтобы оставить прямоугольник таким, как он показан.&lt;/li&gt;&lt;/ul&gt;Затем записывается только то, что находится внутри прямоугольника.</translation>
    </message>
    <message id="IDD_HOW_TO_DONT_SHOW">
        <source>&amp;Don't show this again</source>
        <translation>&amp;Больше не показывать</translation>
    </message>
    <message id="IDD_SELECTION_RANGE">
        <source>Selection range</source>
        <translation>Диапазон выделения</translation>
    </message>
    <message id="IDD_SELECTION_START">
        <source>Start of selection</source>
        <translation>Начало выделения</translation>
    </message>
    <message id="IDD_SELECTION_END">
        <source>End of selection</source>
        <translation>Конец выделения</translation>
    </message>
    <message id="IDD_NO_VIDEO">
        <source>No Video</source>
        <translation>Нет видео</translation>
    </message>
    <message id="IDD_APP_DESCRIPTION">
        <source>Records the screen, trims the recording and saves it as an animated GIF or WebP image.</source>
        <translation>Записывает экран, обрезает запись и сохраняет её как анимированное изображение GIF или WebP.</translation>
    </message>
    <message id="IDD_CLI_TEXT_KEYS">
        <source>Show the interface text keys instead of the texts.</source>
        <translation>Показывать ключи текстов интерфейса вместо самих текстов.</translation>
    </message>
    <message id="IDD_CLI_SCREEN_SOURCE">
        <source>Record through NAME: x11, portal or none (default: what the desktop offers; also VANTELO_SCREEN_SOURCE).</source>
        <translation>Записывать через NAME: x11, portal или none (по умолчанию: что предлагает рабочий стол; также VANTELO_SCREEN_SOURCE).</translation>
    </message>
    <message id="IDD_CLI_RECORD">
        <source>Start or resume recording in the running Vantelo.</source>
        <translation>Начать или продолжить запись в запущенном Vantelo.</translation>
    </message>
    <message id="IDD_CLI_PAUSE">
        <source>Pause the running Vantelo's recording.</source>
        <translation>Приостановить запись запущенного Vantelo.</translation>
    </message>
    <message id="IDD_CLI_STOP">
        <source>Stop the running Vantelo's recording; its window comes back.</source>
        <translation>Остановить запись запущенного Vantelo; его окно вернётся.</translation>
    </message>
    <message id="IDD_ABOUT_VERSION">
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message id="IDD_ABOUT_LICENCE">
        <source>Vantelo is free software: you may share and change it under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Vantelo — свободная программа: её можно распространять и изменять на условиях GNU General Public License версии 3 или любой более поздней версии (GPL-3.0-or-later). Она поставляется без каких-либо гарантий.</translation>
    </message>
    <message id="IDD_ABOUT_LIBRARIES">
        <source>Built on these libraries:</source>
        <translation>Построена на этих библиотеках:</translation>
    </message>
    <message id="IDD_ABOUT_AS_BUILT_BY_DEBIAN">
        <source>%1 as built by Debian</source>
        <translation>%1 в сборке Debian</translation>
    </message>
    <message id="IDD_KEYBOARD_SHORTCUTS">
        <source>Keyboard Shortcuts</source>
        <translation>Комбинации клавиш</translation>
    </message>
    <message id="IDD_SHORTCUT_ANYWHERE">
        <source>%1 (anywhere on the desktop)</source>
        <translation>%1 (в любом месте рабочего стола)</translation>
    </message>
    <message id="IDD_SHORTCUT_PLAY_PAUSE">
        <source>Play or pause the selection (Cut tab)</source>
        <translation>Воспроизвести или приостановить выделение (вкладка «Обрезка»)</translation>
    </message>
    <message id="IDD_LINK_NOT_OPENED">
        <source>The page “%1” could not be opened: the desktop has no web browser for it. Copy the address into a browser.</source>
        <translation>Не удалось открыть страницу «%1»: на рабочем столе нет для неё веб-браузера. Скопируйте адрес в браузер.</translation>
    </message>
    <message id="IDD_FOLDER_NOT_OPENED">
        <source>The folder “%1” could not be opened: the desktop has no file manager for it.</source>
        <translation>Не удалось открыть папку «%1»: на рабочем столе нет для неё файлового менеджера.</translation>
    </message>
    <message id="IDD_SHORTCUT_COMMAND">
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message id="IDD_SHORTCUT_KEYS">
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message id="IDD_STARTUP_FOLDER_FAILED">
        <source>Error #%1. Application will exit.</source>
        <translation>Ошибка #%1. Приложение будет закрыто.</translation>
    </message>
    <message id="IDD_TRIM_PAUSED">
        <source>Paused at frame %1 · %2</source>
        <translation>Пауза на кадре %1 · %2</translation>
    </message>
    <message id="IDD_FILMSTRIP">
        <source>Filmstrip</source>
        <translation>Раскадровка</translation>
    </message>
    <message id="IDD_FILMSTRIP_SMALLER">
        <source>Smaller thumbnails</source>
        <translation>Уменьшить миниатюры</translation>
    </message>
    <message id="IDD_FILMSTRIP_LARGER">
        <source>Larger thumbnails</source>
        <translation>Увеличить миниатюры</translation>
    </message>
    <message id="IDD_CROP">
        <source>Crop…</source>
        <translation>Обрезать…</translation>
    </message>
    <message id="IDD_REMOVE_CROP">
        <source>Remove Crop</source>
        <translation>Убрать обрезку</translation>
    </message>
    <message id="IDD_CROP_HINT">
        <source>Drag on the picture to choose the part every export keeps; drag its corners to resize it. Return applies, Esc cancels.</source>
        <translation>Перетащите по изображению, чтобы выбрать часть, которую сохранит каждый экспорт; перетаскивайте её углы, чтобы изменить размер. Return применяет, Esc отменяет.</translation>
    </message>
    <message id="IDD_CROP_ASPECT">
        <source>Shape:</source>
        <translation>Форма:</translation>
    </message>
    <message id="IDD_CROP_FREE">
        <source>Free</source>
        <translation>Свободная</translation>
    </message>
    <message id="IDD_CROP_X">
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message id="IDD_CROP_Y">
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message id="IDD_CROP_APPLY">
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message id="IDD_SCREEN_X11_NOT_IN_WAYLAND">
        <source>This Wayland session offers no X11 access (XWayland), so Vantelo cannot see the screen through X11.</source>
        <translation>Этот сеанс Wayland не даёт доступа к X11 (XWayland), поэтому Vantelo не видит экран через X11.</translation>
    </message>
    <message id="IDD_SCREEN_X11_NOT_CONNECTED">
        <source>Vantelo cannot connect to the X server (DISPLAY “%1”), so it cannot see the screen.</source>
        <translation>Vantelo не может подключиться к X-серверу (DISPLAY «%1»), поэтому не видит экран.</translation>
    </message>
    <message id="IDD_SCREEN_X11_DEPTH">
        <source>The X server's screen has a colour depth Vantelo cannot record (it needs 24 or 32 bits a pixel).</source>
        <translation>У экрана X-сервера глубина цвета, которую Vantelo не может записать (нужно 24 или 32 бита на пиксель).</translation>
    </message>
    <message id="IDD_SCREEN_X11_XWAYLAND">
        <source>This is a Wayland session: through XWayland Vantelo sees only X11 windows, not the desktop. To record the screen, log in to an X11 session.</source>
        <translation>Это сеанс Wayland: через XWayland Vantelo видит только окна X11, а не рабочий стол. Чтобы записать экран, войдите в сеанс X11.</translation>
    </message>
    <message id="IDD_SCREEN_X11_LOST">
        <source>The connection to the X server was lost, so Vantelo can no longer see the screen.</source>
        <translation>Соединение с X-сервером потеряно, поэтому Vantelo больше не видит экран.</translation>
    </message>
    <message id="IDD_SCREEN_SOURCE_OFF">
        <source>Screen capture is turned off (screen source “none” was asked for).</source>
        <translation>Захват экрана выключен (запрошен источник экрана «none»).</translation>
    </message>
    <message id="IDD_SCREEN_SOURCE_UNKNOWN">
        <source>There is no screen source called “%1”; the known ones are x11, portal and none.</source>
        <translation>Источника экрана «%1» нет; известны x11, portal и none.</translation>
    </message>
    <message id="IDD_SCREEN_NO_DESKTOP">
        <source>Vantelo finds no desktop whose screen it can record.</source>
        <translation>Vantelo не находит рабочего стола, экран которого мог бы записать.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_DECLINED">
        <source>The screen was not shared: the desktop's sharing dialog was declined or closed. Vantelo cannot record until it may share the screen.</source>
        <translation>Экран не был предоставлен: диалог общего доступа рабочего стола отклонён или закрыт. Vantelo не может записывать, пока ему не разрешат доступ к экрану.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_SESSION_FAILED">
        <source>The desktop could not open a screen-sharing session, so Vantelo cannot record the screen.</source>
        <translation>Рабочему столу не удалось открыть сеанс общего доступа к экрану, поэтому Vantelo не может записать экран.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_CHOOSE_FAILED">
        <source>The desktop could not choose the screen, so Vantelo cannot record the screen.</source>
        <translation>Рабочему столу не удалось выбрать экран, поэтому Vantelo не может записать экран.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_START_FAILED">
        <source>The desktop could not start sharing the screen, so Vantelo cannot record the screen.</source>
        <translation>Рабочему столу не удалось начать общий доступ к экрану, поэтому Vantelo не может записать экран.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_STREAM_FAILED">
        <source>The desktop could not open the screen's video stream, so Vantelo cannot record the screen.</source>
        <translation>Рабочему столу не удалось открыть видеопоток экрана, поэтому Vantelo не может записать экран.</translation>
    </message>
    <message id="IDD_SCREEN_NO_PORTAL">
        <source>This desktop offers no screen-sharing portal (xdg-desktop-portal with ScreenCast), so Vantelo cannot record the screen. Install the portal of your desktop and log in again.</source>
        <translation>Этот рабочий стол не предоставляет портала общего доступа к экрану (xdg-desktop-portal с ScreenCast), поэтому Vantelo не может записать экран. Установите портал своего рабочего стола и войдите снова.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_ENDED">
        <source>Screen sharing was stopped from the desktop, so Vantelo can no longer record the screen.</source>
        <translation>Общий доступ к экрану остановлен со стороны рабочего стола, поэтому Vantelo больше не может записывать экран.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_WAITING">
        <source>Waiting for the desktop to share the screen.</source>
        <translation>Ожидание, пока рабочий стол предоставит экран.</translation>
    </message>
    <message id="IDD_SCREEN_PIPEWIRE_FAILED">
        <source>Vantelo could not receive the shared screen from PipeWire.</source>
        <translation>Vantelo не удалось получить общий экран от PipeWire.</translation>
    </message>
    <message id="IDD_SCREEN_REASON_SYSTEM_MESSAGE">
        <source>%1 The desktop says: “%2”</source>
        <translation>%1 Рабочий стол сообщает: «%2»</translation>
    </message>
    <message id="IDD_FILE_TYPE_FOLDER">
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message id="IDD_CLI_HELP">
        <source>Displays help on commandline options.</source>
        <translation>Показать справку по параметрам командной строки.</translation>
    </message>
    <message id="IDD_CLI_HELP_ALL">
        <source>Displays help including Qt specific options.</source>
        <translation>Показать справку, включая параметры Qt.</translation>
    </message>
    <message id="IDD_CLI_NOT_RUNNING">
        <source>not running; %1 needs a running Vantelo.</source>
        <translation>не запущен; для %1 нужен запущенный Vantelo.</translation>
    </message>
    <message id="IDD_CLI_LOCK_FAILED">
        <source>cannot take the one-instance lock: %1</source>
        <translation>не удаётся взять блокировку единственного экземпляра: %1</translation>
    </message>
    <message id="IDD_CLI_NOT_REACHED">
        <source>the running Vantelo could not be reached (%1). It holds %2; is XDG_RUNTIME_DIR the same as its own?</source>
        <translation>не удалось связаться с запущенным Vantelo (%1). Он удерживает %2; совпадает ли XDG_RUNTIME_DIR с его собственным?</translation>
    </message>
    <message id="IDD_EDIT_UNDO">
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message id="IDD_EDIT_REDO">
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message id="IDD_EDIT_DELETE_FRAMES">
        <source>Delete Frames</source>
        <translation>Удалить кадры</translation>
    </message>
    <message id="IDD_EDIT_DUPLICATE">
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message id="IDD_EDIT_REVERSE">
        <source>Reverse</source>
        <translation>Обратить</translation>
    </message>
    <message id="IDD_EDIT_BOUNCE">
        <source>Bounce</source>
        <translation>Туда и обратно</translation>
    </message>
    <message id="IDD_EDIT_SPEED">
        <source>Speed…</source>
        <translation>Скорость…</translation>
    </message>
    <message id="IDD_EDIT_FRAME_DURATION">
        <source>Frame Duration…</source>
        <translation>Длительность кадров…</translation>
    </message>
    <message id="IDD_EDIT_REMOVE_DUPLICATES">
        <source>Remove Duplicates…</source>
        <translation>Удалить повторы…</translation>
    </message>
    <message id="IDD_EDIT_TRIM_STILL_ENDS">
        <source>Trim Still Ends</source>
        <translation>Обрезать неподвижные концы</translation>
    </message>
    <message id="IDD_EDIT_UNDO_NAMED">
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message id="IDD_EDIT_REDO_NAMED">
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message id="IDD_EDIT_SPEED_PROMPT">
        <source>The selected frames play this many times as fast:</source>
        <translation>Выбранные кадры идут во столько раз быстрее:</translation>
    </message>
    <message id="IDD_EDIT_DURATION_PROMPT">
        <source>Each selected frame shows for:</source>
        <translation>Каждый выбранный кадр показывается:</translation>
    </message>
    <message id="IDD_EDIT_DUPLICATES_PROMPT">
        <source>Drop the frames that differ from the frame kept before them by at most this share of their pixels (0 % drops only identical frames):</source>
        <translation>Удалить кадры, отличающиеся от последнего оставленного не более чем этой долей пикселей (0 % — только одинаковые):</translation>
    </message>
    <message id="IDD_EDIT_COMPARING_FRAMES">
        <source>Comparing frames…</source>
        <translation>Сравнение кадров…</translation>
    </message>
    <message id="IDD_MP4_VIDEOS">
        <source>MP4 videos</source>
        <translation>Видео MP4</translation>
    </message>
    <message id="IDD_SAVE_MP4_TITLE">
        <source>Select a folder to save the MP4 video</source>
        <translation>Выберите папку для сохранения видео MP4</translation>
    </message>
    <message id="IDD_MP4_SAVED_OK">
        <source>The MP4 video was saved as “%1”.</source>
        <translation>Видео MP4 сохранено как «%1».</translation>
    </message>
    <message id="IDD_MP4_EXPORT">
        <source>Export MP4</source>
        <translation>Экспорт в MP4</translation>
    </message>
    <message id="IDD_WEBM_VIDEOS">
        <source>WebM videos</source>
        <translation>Видео WebM</translation>
    </message>
    <message id="IDD_SAVE_WEBM_TITLE">
        <source>Select a folder to save the WebM video</source>
        <translation>Выберите папку для сохранения видео WebM</translation>
    </message>
    <message id="IDD_WEBM_SAVED_OK">
        <source>The WebM video was saved as “%1”.</source>
        <translation>Видео WebM сохранено как «%1».</translation>
    </message>
    <message id="IDD_WEBM_EXPORT">
        <source>Export WebM</source>
        <translation>Экспорт в WebM</translation>
    </message>
    <message id="IDD_APNG_IMAGES">
        <source>APNG animations</source>
        <translation>Анимации APNG</translation>
    </message>
    <message id="IDD_SAVE_APNG_TITLE">
        <source>Select a folder to save the APNG animation</source>
        <translation>Выберите папку для сохранения анимации APNG</translation>
    </message>
    <message id="IDD_APNG_SAVED_OK">
        <source>The APNG animation was saved as “%1”.</source>
        <translation>Анимация APNG сохранена как «%1».</translation>
    </message>
    <message id="IDD_APNG_EXPORT">
        <source>Export APNG</source>
        <translation>Экспорт в APNG</translation>
    </message>
    <message id="IDD_PROGRESS_VIDEO_FRAMES">
        <source>Encoding: %1 of %2 frames…</source>
        <translation>Кодирование: %1 из %2 кадров…</translation>
    </message>
    <message id="IDD_VIDEO_ENCODER_MISSING">
        <source>This system’s libavcodec has no encoder for %1. Install one (for example the full libavcodec package) and export again.</source>
        <translation>В libavcodec этой системы нет кодировщика для %1. Установите его (например, полный пакет libavcodec) и повторите экспорт.</translation>
    </message>
    <message id="IDD_VIDEO_WRITE_FAILED">
        <source>The file cannot be written: %1</source>
        <translation>Не удаётся записать файл: %1</translation>
    </message>
    <message id="IDD_VIDEO_ENCODE_FAILED">
        <source>The video cannot be encoded: %1</source>
        <translation>Не удаётся закодировать видео: %1</translation>
    </message>
    <message id="IDD_FORMAT_GROUP">
        <source>Export as</source>
        <translation>Экспортировать как</translation>
    </message>
    <message id="IDD_FORMAT">
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message id="IDD_FORMAT_EXPORT">
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message id="IDD_FORMAT_GIF_NOTE">
        <source>Plays everywhere, up to 256 colours a frame. Its encoder and dithering are set above.</source>
        <translation>Воспроизводится везде, до 256 цветов на кадр. Кодировщик и дизеринг задаются выше.</translation>
    </message>
    <message id="IDD_FORMAT_WEBP_NOTE">
        <source>Full colour and smaller than a GIF; plays in browsers. Its loop count is set above.</source>
        <translation>Полноцветный и меньше GIF; воспроизводится в браузерах. Число повторов задаётся выше.</translation>
    </message>
    <message id="IDD_FORMAT_MP4_NOTE">
        <source>H.264 video: the smallest file; plays in browsers and chat apps.</source>
        <translation>Видео H.264: самый маленький файл; воспроизводится в браузерах и мессенджерах.</translation>
    </message>
    <message id="IDD_FORMAT_WEBM_NOTE">
        <source>VP9 or AV1 video for web pages.</source>
        <translation>Видео VP9 или AV1 для веб-страниц.</translation>
    </message>
    <message id="IDD_FORMAT_APNG_NOTE">
        <source>Lossless full-colour animation; plays in browsers.</source>
        <translation>Анимация без потерь в полном цвете; воспроизводится в браузерах.</translation>
    </message>
    <message id="IDD_VIDEO_CODEC">
        <source>Codec:</source>
        <translation>Кодек:</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY">
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY_HIGH">
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY_MEDIUM">
        <source>Medium</source>
        <translation>Среднее</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY_SMALL">
        <source>Small file</source>
        <translation>Маленький файл</translation>
    </message>
    <message id="IDD_VIDEO_HARDWARE">
        <source>Encode on the graphics card when it can</source>
        <translation>Кодировать на видеокарте, когда возможно</translation>
    </message>
    <message id="IDD_WEBP_ENCODER">
        <source>Encoder:</source>
        <translation>Кодировщик:</translation>
    </message>
    <message id="IDD_WEBP_ENCODER_IMG2WEBP">
        <source>img2webp (default)</source>
        <translation>img2webp (по умолчанию)</translation>
    </message>
    <message id="IDD_WEBP_ENCODER_BUILT_IN">
        <source>Built-in</source>
        <translation>Встроенный</translation>
    </message>
    <message id="IDD_WEBP_ENCODER_BUILT_IN_TIP">
        <source>Faster on every core, lossless or lossy</source>
        <translation>Быстрее на всех ядрах, без потерь или с потерями</translation>
    </message>
    <message id="IDD_WEBP_LOSSLESS">
        <source>Lossless</source>
        <translation>Без потерь</translation>
    </message>
    <message id="IDD_WEBP_LOSSY">
        <source>Lossy</source>
        <translation>С потерями</translation>
    </message>
    <message id="IDD_WEBP_QUALITY">
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message id="IDD_PROGRESS_WEBP_FRAMES">
        <source>Encoding the WebP: %1 of %2 frames…</source>
        <translation>Кодирование WebP: %1 из %2 кадров…</translation>
    </message>
    <message id="IDD_WEBP_WRITE_FAILED">
        <source>The WebP cannot be written: %1</source>
        <translation>Не удаётся записать WebP: %1</translation>
    </message>
    <message id="IDD_SIZE_ESTIMATE_TIP">
        <source>The file’s size as estimated from a sample of its frames, encoded with the chosen settings</source>
        <translation>Размер файла, оценённый по образцу его кадров, закодированному с выбранными настройками</translation>
    </message>
    <message id="IDD_SIZE_ESTIMATING">
        <source>Estimating…</source>
        <translation>Оценка…</translation>
    </message>
    <message id="IDD_SIZE_ESTIMATE">
        <source>About %1</source>
        <translation>Около %1</translation>
    </message>
    <message id="IDD_COPY_TO_CLIPBOARD">
        <source>Copy to Clipboard</source>
        <translation>Копировать в буфер обмена</translation>
    </message>
    <message id="IDD_CLIPBOARD_FAILED">
        <source>The file “%1” could not be read to put it on the clipboard.</source>
        <translation>Не удалось прочитать файл «%1», чтобы поместить его в буфер обмена.</translation>
    </message>
    <message id="IDD_FIT_UNDER">
        <source>Fit GIF Under…</source>
        <translation>Уместить GIF в размер…</translation>
    </message>
    <message id="IDD_FIT_UNDER_TITLE">
        <source>Fit GIF Under a Size</source>
        <translation>Уместить GIF в размер</translation>
    </message>
    <message id="IDD_FIT_UNDER_PROMPT">
        <source>Largest file size in MB:</source>
        <translation>Наибольший размер файла в МБ:</translation>
    </message>
    <message id="IDD_PROGRESS_FIT_SEARCH">
        <source>Finding settings for a GIF under %1…</source>
        <translation>Поиск настроек для GIF меньше %1…</translation>
    </message>
    <message id="IDD_FIT_UNDER_CHOSE">
        <source>Fitted under %1: quality %2, %3 × %4 pixels, %5 fps.</source>
        <translation>Уложено в %1: качество %2, %3 × %4 пикселей, %5 кадр/с.</translation>
    </message>
    <message id="IDD_FIT_UNDER_IMPOSSIBLE">
        <source>No GIF of this selection fits under %1, even at the lowest quality, size and rate. Choose a larger size or a shorter selection.</source>
        <translation>Ни один GIF из этого выделения не укладывается в %1 даже при самых низких качестве, размере и частоте кадров. Выберите больший размер или более короткое выделение.</translation>
    </message>
    <message id="IDD_GIF_QUALITY">
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message id="IDD_GIF_QUALITY_TIP">
        <source>100 keeps the picture as it is; lower values give a smaller file with a little less detail (built-in encoder only)</source>
        <translation>100 сохраняет изображение как есть; меньшие значения дают файл меньшего размера с чуть меньшей детализацией (только встроенный кодировщик)</translation>
    </message>
    <message id="IDD_GIF_COLOURS">
        <source>Colours:</source>
        <translation>Цвета:</translation>
    </message>
    <message id="IDD_GIF_COLOURS_TIP">
        <source>The most colours a frame may use, 2 to 256 (built-in encoder only)</source>
        <translation>Наибольшее число цветов в кадре, от 2 до 256 (только встроенный кодировщик)</translation>
    </message>
</context>
</TS>
