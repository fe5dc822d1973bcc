<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Vantelo</name>
    <message id="IDD_OK">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="IDD_CANCEL">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="IDD_CLOSE">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="IDD_ABOUT">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="IDD_HELP">
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message id="IDD_QUIT">
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message id="IDD_APP_HOME_PAGE">
        <source>Vantelo Home Page</source>
        <translation>Página web de Vantelo</translation>
    </message>
    <message id="IDD_COMPANY_PAGE">
        <source>Company Home Page</source>
        <translation>Página web de los desarrolladores</translation>
    </message>
    <message id="IDD_PRIVACY_POLICY">
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message id="IDD_SUBMIT_TICKET">
        <source>Report a Problem</source>
        <translation>Informar de un problema</translation>
    </message>
    <message id="IDD_RECORD">
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message id="IDD_PAUSE">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="IDD_STOP">
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message id="IDD_CUT">
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message id="IDD_SAVE">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="IDD_FULL_SCREEN">
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message id="IDD_REGION">
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message id="IDD_FPS">
        <source>Frames per second</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message id="IDD_INSTRUCTIONS">
        <source>Drag the red handles to choose the first and the last frame, then press Play to watch the selection.</source>
        <translation>Arrastre los tiradores rojos para elegir el primer y el último fotograma y pulse Reproducir para ver la selección.</translation>
    </message>
    <message id="IDD_RESOLUTION_EQUAL">
        <source>Original size</source>
        <translation>Tamaño original</translation>
    </message>
    <message id="IDD_RESOLUTION_CUSTOM">
        <source>Custom size</source>
        <translation>Tamaño personalizado</translation>
    </message>
    <message id="IDD_WIDTH">
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message id="IDD_HEIGHT">
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message id="IDD_KEEP_ASPECT_RATIO">
        <source>Keep aspect ratio</source>
        <translation>Mantener la proporción</translation>
    </message>
    <message id="IDD_FPS_EQUAL">
        <source>Original frame rate</source>
        <translation>Frecuencia original</translation>
    </message>
    <message id="IDD_FORCE_FPS">
        <source>Custom frame rate</source>
        <translation>Frecuencia personalizada</translation>
    </message>
    <message id="IDD_NOTE">
        <source>A higher frame rate gives smoother motion and a larger file.</source>
        <translation>Una frecuencia más alta da un movimiento más suave y un archivo más grande.</translation>
    </message>
    <message id="IDD_GENERATE_GIF">
        <source>Export GIF</source>
        <translation>Exportar GIF</translation>
    </message>
    <message id="IDD_LOW_FRAME_NUMBER">
        <source>Select at least three frames to export.</source>
        <translation>Seleccione al menos tres fotogramas para exportar.</translation>
    </message>
    <message id="IDD_INVALID_DIMENSION">
        <source>The width and the height must be whole numbers other than 0.</source>
        <translation>El ancho y el alto deben ser números enteros distintos de 0.</translation>
    </message>
    <message id="IDD_GIF_SAVED_OK">
        <source>The GIF image was saved.</source>
        <translation>La imagen GIF se ha guardado.</translation>
    </message>
    <message id="IDD_PLAY">
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message id="IDD_TOOL_MISSING">
        <source>The encoder “%1” could not be started. Check that it is installed.</source>
        <translation>No se pudo iniciar el codificador «%1». Compruebe que está instalado.</translation>
    </message>
    <message id="IDD_TOOL_FAILED">
        <source>The encoder “%1” stopped with an error (%2). No image was made.</source>
        <translation>El codificador «%1» se detuvo con un error (%2). No se creó ninguna imagen.</translation>
    </message>
    <message id="IDD_NO_OUTPUT">
        <source>The encoder “%1” ended without making an image.</source>
        <translation>El codificador «%1» terminó sin crear ninguna imagen.</translation>
    </message>
    <message id="IDD_MOVE_FAILED">
        <source>The image could not be saved as “%1”: %2.</source>
        <translation>La imagen no se pudo guardar como «%1»: %2.</translation>
    </message>
    <message id="IDD_FRAMES_NOT_WRITTEN">
        <source>%1 of %2 frames could not be written to “%3”. The disk may be full. The Cut tab shows the recording, but only the written frames can be exported.</source>
        <translation>%1 de %2 fotogramas no se pudieron escribir en «%3». Puede que el disco esté lleno. La pestaña Recortar muestra la grabación, pero solo se pueden exportar los fotogramas escritos.</translation>
    </message>
    <message id="IDD_FOLDER_NOT_USABLE">
        <source>The working folder “%1” cannot be used: something other than a folder is at its place. Move it away and export again.</source>
        <translation>No se puede usar la carpeta de trabajo «%1»: en su lugar hay algo que no es una carpeta. Muévalo y vuelva a exportar.</translation>
    </message>
    <message id="IDD_INVALID_LOOP_COUNT">
        <source>The loop count must be a whole number from 0 to 65535 (0 loops forever).</source>
        <translation>El número de repeticiones debe ser un número entero de 0 a 65535 (0 repite sin fin).</translation>
    </message>
    <message id="IDD_PROGRESS_WORKING">
        <source>Working, please wait…</source>
        <translation>Procesando, espere…</translation>
    </message>
    <message id="IDD_PROGRESS_CANCEL">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="IDD_PROGRESS_PALETTE">
        <source>Choosing the colours of the GIF…</source>
        <translation>Eligiendo los colores del GIF…</translation>
    </message>
    <message id="IDD_PROGRESS_ENCODING_GIF">
        <source>Encoding the GIF…</source>
        <translation>Codificando el GIF…</translation>
    </message>
    <message id="IDD_PROGRESS_ENCODING_WEBP">
        <source>Encoding the WebP image (%1 frames)…</source>
        <translation>Codificando la imagen WebP (%1 fotogramas)…</translation>
    </message>
    <message id="IDD_TOOL_NOT_FOUND">
        <source>The encoder “%1” was not found. Check that it is installed.</source>
        <translation>No se encontró el codificador «%1». Compruebe que está instalado.</translation>
    </message>
    <message id="IDD_TOOL_NOT_EXECUTABLE">
        <source>The encoder “%1” cannot be run: the file in its place is not an executable program.</source>
        <translation>No se puede ejecutar el codificador «%1»: el archivo en su lugar no es un programa ejecutable.</translation>
    </message>
    <message id="IDD_TOOL_ARGUMENTS_TOO_LONG">
        <source>The encoder “%1” could not be started: the list of frames is too long for the system. Select fewer frames and export again.</source>
        <translation>No se pudo iniciar el codificador «%1»: la lista de fotogramas es demasiado larga para el sistema. Seleccione menos fotogramas y vuelva a exportar.</translation>
    </message>
    <message id="IDD_TOOL_NOT_STARTED">
        <source>The encoder “%1” could not be started: %2.</source>
        <translation>No se pudo iniciar el codificador «%1»: %2.</translation>
    </message>
    <message id="IDD_FRAMES_LEFT_OUT">
        <source>%1 of the %2 selected frames were left out because they are missing, unreadable or of another size.</source>
        <translation>Se omitieron %1 de los %2 fotogramas seleccionados porque faltan, no se pueden leer o tienen otro tamaño.</translation>
    </message>
    <message id="IDD_ABOUT_TEXT">
        <source>Records the screen, edits the recording frame by frame and saves it as an animated GIF, WebP or APNG image or as an MP4 or WebM video.

%1</source>
        <translation>Graba la pantalla, edita la grabación fotograma a fotograma y la guarda como imagen GIF, WebP o APNG animada o como vídeo MP4 o WebM.

%1</translation>
    </message>
    <message id="IDD_WEBP_GROUP">
        <source>Animated WebP image</source>
        <translation>Imagen WebP animada</translation>
    </message>
    <message id="IDD_WEBP_LOOPS">
        <source>Loops (0 = forever):</source>
        <translation>Repeticiones (0 = sin fin):</translation>
    </message>
    <message id="IDD_WEBP_EXPORT">
        <source>Export WebP</source>
        <translation>Exportar WebP</translation>
    </message>
    <message id="IDD_WEBP_SAVED_OK">
        <source>The WebP image was saved as “%1”.</source>
        <translation>La imagen WebP se ha guardado como «%1».</translation>
    </message>
    <message id="IDD_GIF_SAVED_AS">
        <source>The GIF image was saved as “%1”.</source>
        <translation>La imagen GIF se ha guardado como «%1».</translation>
    </message>
    <message id="IDD_GIF_ENCODER">
        <source>Encoder:</source>
        <translation>Codificador:</translation>
    </message>
    <message id="IDD_GIF_ENCODER_FFMPEG">
        <source>ffmpeg (three runs)</source>
        <translation>ffmpeg (tres pasadas)</translation>
    </message>
    <message id="IDD_GIF_ENCODER_BUILT_IN">
        <source>Built-in</source>
        <translation>Integrado</translation>
    </message>
    <message id="IDD_GIF_ENCODER_BUILT_IN_TIP">
        <source>Sharper, smaller, faster</source>
        <translation>Más nítido, más pequeño, más rápido</translation>
    </message>
    <message id="IDD_GIF_DITHER">
        <source>Dither</source>
        <translation>Tramado</translation>
    </message>
    <message id="IDD_GIF_DITHER_TIP">
        <source>Mixes palette colours so that gradients and photos do not show bands (built-in encoder only)</source>
        <translation>Mezcla los colores de la paleta para que los degradados y las fotos no muestren bandas (solo el codificador integrado)</translation>
    </message>
    <message id="IDD_GIF_FRAME_UNREADABLE">
        <source>Frame %1 of the selection cannot be read.</source>
        <translation>No se puede leer el fotograma %1 de la selección.</translation>
    </message>
    <message id="IDD_GIF_WRITE_FAILED">
        <source>The GIF cannot be written: %1</source>
        <translation>No se puede escribir el GIF: %1</translation>
    </message>
    <message id="IDD_JOURNAL_NOT_CREATED">
        <source>This recording cannot be kept on the disk (%1). It is held in memory only and ends when its memory budget is reached.</source>
        <translation>Esta grabación no se puede conservar en el disco (%1). Se guarda solo en memoria y termina cuando alcanza su límite de memoria.</translation>
    </message>
    <message id="IDD_JOURNAL_STOPPED">
        <source>The recording can no longer be kept on the disk (%1). Nothing captured so far is lost; the recording goes on in memory and ends when its memory budget is reached.</source>
        <translation>La grabación ya no se puede conservar en el disco (%1). No se pierde nada de lo capturado; la grabación continúa en memoria y termina cuando alcanza su límite de memoria.</translation>
    </message>
    <message id="IDD_DISK_SPACE_LOW">
        <source>The recording was stopped: less than %1 MiB is free on the disk that keeps it.</source>
        <translation>La grabación se detuvo: quedan menos de %1 MiB libres en el disco que la guarda.</translation>
    </message>
    <message id="IDD_RECOVER_QUESTION">
        <source>Recover the unfinished recording?</source>
        <translation>¿Recuperar la grabación sin terminar?</translation>
    </message>
    <message id="IDD_RECOVER_DETAILS">
        <source>A recording started %1 was not finished: %2 frames, %3 seconds. Recover it to trim and save it, or discard it.</source>
        <translation>Una grabación iniciada el %1 no se terminó: %2 fotogramas, %3 segundos. Recupérela para recortarla y guardarla, o descártela.</translation>
    </message>
    <message id="IDD_RECOVER">
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message id="IDD_DISCARD">
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message id="IDD_JOURNAL_UNREADABLE">
        <source>An unfinished recording cannot be read (%1). It was set aside as %2.</source>
        <translation>No se puede leer una grabación sin terminar (%1). Se apartó como %2.</translation>
    </message>
    <message id="IDD_FRAMES_DAMAGED">
        <source>%1 of %2 frames of the recording are damaged and cannot be read: they were left out. The other frames were saved to “%3”.</source>
        <translation>%1 de %2 fotogramas de la grabación están dañados y no se pueden leer: se omitieron. Los demás fotogramas se guardaron en «%3».</translation>
    </message>
    <message id="IDD_PROGRESS_GIF_FRAMES">
        <source>Encoding the GIF: %1 of %2 frames…</source>
        <translation>Codificando el GIF: %1 de %2 fotogramas…</translation>
    </message>
    <message id="IDD_PROGRESS_WEBP_SCALING">
        <source>Scaling the frames for the WebP: %1 of %2…</source>
        <translation>Escalando los fotogramas para el WebP: %1 de %2…</translation>
    </message>
    <message id="IDD_GIF_RATE_CAPPED">
        <source>The GIF plays at %1 fps, the most viewers show: frames are left out evenly.</source>
        <translation>El GIF se reproduce a %1 fps, lo máximo que muestran los visores: se omiten fotogramas de forma uniforme.</translation>
    </message>
    <message id="IDD_RATE_OF_RECORDING">
        <source>Plays at %1 fps, the recording’s own rate: no frame is shown twice.</source>
        <translation>Se reproduce a %1 fps, la frecuencia de la propia grabación: ningún fotograma se muestra dos veces.</translation>
    </message>
    <message id="IDD_WEBP_SCALE_FAILED">
        <source>The frames for the WebP cannot be written to “%1”. The disk may be full.</source>
        <translation>Los fotogramas para el WebP no se pueden escribir en «%1». Puede que el disco esté lleno.</translation>
    </message>
    <message id="IDD_SHARE_ASK_AGAIN">
        <source>Share the Screen Again…</source>
        <translation>Volver a compartir la pantalla…</translation>
    </message>
    <message id="IDD_SHARE_ENDED_RECORDING">
        <source>The recording was stopped and every frame so far was kept. %1</source>
        <translation>La grabación se detuvo y se conservaron todos los fotogramas hasta ahora. %1</translation>
    </message>
    <message id="IDD_TRAY_RECORD">
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message id="IDD_TRAY_PAUSE">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="IDD_TRAY_STOP">
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message id="IDD_TRAY_SHOW">
        <source>Show Vantelo</source>
        <translation>Mostrar Vantelo</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_SAVING">
        <source>The last recording's frames are still being written. Record again once they are written.</source>
        <translation>Los fotogramas de la última grabación aún se están escribiendo. Vuelva a grabar cuando estén escritos.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_EXPORTING">
        <source>An export is running. Record again once it has ended.</source>
        <translation>Hay una exportación en curso. Vuelva a grabar cuando haya terminado.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_RECORDING">
        <source>A recording is already running.</source>
        <translation>Ya hay una grabación en curso.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_DIALOG">
        <source>Vantelo's window is waiting for an answer. Answer it, then record.</source>
        <translation>La ventana de Vantelo espera una respuesta. Respóndala y luego grabe.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_SOURCE">
        <source>The screen cannot be recorded now.</source>
        <translation>Ahora no se puede grabar la pantalla.</translation>
    </message>
    <message id="IDD_REMOTE_NOT_RECORDING">
        <source>Vantelo is not recording.</source>
        <translation>Vantelo no está grabando.</translation>
    </message>
    <message id="IDD_TRIM_SELECTION">
        <source>Frames %1–%2 (%3 to %4) · %5 frames · %6 s of %7 frames · %8 s</source>
        <translation>Fotogramas %1–%2 (%3 a %4) · %5 fotogramas · %6 s de %7 fotogramas · %8 s</translation>
    </message>
    <message id="IDD_TRIM_NO_FRAME">
        <source>No frame selected</source>
        <translation>Ningún fotograma seleccionado</translation>
    </message>
    <message id="IDD_TRIM_PLAYING">
        <source>Playing frame %1 · %2</source>
        <translation>Reproduciendo el fotograma %1 · %2</translation>
    </message>
    <message id="IDD_FEEDBACK_TIME_FRAMES">
        <source>%1 · %2 frames</source>
        <translation>%1 · %2 fotogramas</translation>
    </message>
    <message id="IDD_FEEDBACK_RECORDING">
        <source>Recording %1</source>
        <translation>Grabando %1</translation>
    </message>
    <message id="IDD_FEEDBACK_PAUSED">
        <source>Paused at %1</source>
        <translation>En pausa en %1</translation>
    </message>
    <message id="IDD_FEEDBACK_FULL_SCREEN">
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message id="IDD_FEEDBACK_REGION">
        <source>Region %1 × %2</source>
        <translation>Región %1 × %2</translation>
    </message>
    <message id="IDD_FEEDBACK_IDLE">
        <source>%1 · %2 fps</source>
        <translation>%1 · %2 fps</translation>
    </message>
    <message id="IDD_QUIT_UNEXPORTED_TITLE">
        <source>Quit without exporting the recording?</source>
        <translation>¿Salir sin exportar la grabación?</translation>
    </message>
    <message id="IDD_QUIT_UNEXPORTED">
        <source>The recording has not been saved as an image. If you quit now, it is lost: the next time Vantelo starts, it deletes the frames and does not offer the recording back.</source>
        <translation>La grabación no se ha guardado como imagen. Si sale ahora, se pierde: la próxima vez que se inicie Vantelo, borrará los fotogramas y no ofrecerá recuperar la grabación.</translation>
    </message>
    <message id="IDD_GIF_IMAGES">
        <source>GIF images</source>
        <translation>Imágenes GIF</translation>
    </message>
    <message id="IDD_WEBP_IMAGES">
        <source>WebP images</source>
        <translation>Imágenes WebP</translation>
    </message>
    <message id="IDD_REPLACE_QUESTION">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message id="IDD_REPLACE">
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message id="IDD_OPEN_FOLDER">
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message id="IDD_START_DELAY">
        <source>Start Delay</source>
        <translation>Retardo de inicio</translation>
    </message>
    <message id="IDD_START_DELAY_NONE">
        <source>No Delay</source>
        <translation>Sin retardo</translation>
    </message>
    <message id="IDD_START_DELAY_SECONDS">
        <source>%1 Seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message id="IDD_FEEDBACK_COUNTDOWN">
        <source>Recording starts in %1 s (Record again to cancel)</source>
        <translation>La grabación empieza en %1 s (Grabar de nuevo para cancelar)</translation>
    </message>
    <message id="IDD_MEMORY_BUDGET_REACHED">
        <source>The recording stopped: it reached its memory limit of %1 MiB. All %2 frames recorded until then are kept.</source>
        <translation>La grabación se detuvo: alcanzó su límite de memoria de %1 MiB. Se conservan los %2 fotogramas grabados hasta entonces.</translation>
    </message>
    <message id="IDD_EMPTY_REGION">
        <source>The region has no width or no height, so there is nothing to record. Choose a larger region, then record.</source>
        <translation>La región no tiene ancho o alto, así que no hay nada que grabar. Elija una región más grande y luego grabe.</translation>
    </message>
    <message id="IDD_TRY_AGAIN">
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message id="IDD_RECORDING_KEPT">
        <source>The connection to the display broke during the last recording. Its %1 frames were kept in “%2”.</source>
        <translation>La conexión con la pantalla se cortó durante la última grabación. Sus %1 fotogramas se conservaron en «%2».</translation>
    </message>
    <message id="IDD_SHOW_POINTER">
        <source>Show Pointer</source>
        <translation>Mostrar el puntero</translation>
    </message>
    <message id="IDD_SHOW_POINTER_TIP">
        <source>Records the mouse pointer in the frames. Where the desktop shares the screen, this takes effect with the next share.</source>
        <translation>Graba el puntero del ratón en los fotogramas. Cuando el escritorio comparte la pantalla, el cambio se aplica al compartirla de nuevo.</translation>
    </message>
    <message id="IDD_ERROR">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="IDD_SUCCESS">
        <source>Success</source>
        <translation>Hecho</translation>
    </message>
    <message id="IDD_SAVE_GIF_TITLE">
        <source>Select a folder to save the GIF image</source>
        <translation>Elija una carpeta para guardar la imagen GIF</translation>
    </message>
    <message id="IDD_SAVE_WEBP_TITLE">
        <source>Select a folder to save the WebP image</source>
        <translation>Elija una carpeta para guardar la imagen WebP</translation>
    </message>
    <message id="IDD_ABOUT_APP">
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message id="IDD_HELP_APP">
        <source>%1 Help</source>
        <translation>Ayuda de %1</translation>
    </message>
    <message id="IDD_QUIT_APP">
        <source>Quit %1</source>
        <translation>Salir de %1</translation>
    </message>
    <message id="IDD_HOW_TO_TITLE">
        <source>How to Select a Region</source>
        <translation>Cómo elegir una región</translation>
    </message>
    <message id="IDD_HOW_TO_HEADING">
        <source>Select the part of the screen to record</source>
        <translation>Elija la parte de la pantalla que se va a grabar</translation>
    </message>
    <message id="IDD_HOW_TO_STEPS">
        <source>A blue rectangle appears in the middle of the screen.&lt;ul&gt;&lt;li&gt;Drag one of the &lt;b&gt;green squares&lt;/b&gt; at its corners to resize it.&lt;/li&gt;&lt;li&gt;Click the &lt;b&gt;red square&lt;/b&gt; with the cross in its middle when the rectangle is right.&lt;/li&gt;&lt;li&gt;Press &lt;b&gt;Esc&lt;/b&gt; to keep the rectangle as it is shown.&lt;/li&gt;&lt;/ul&gt;Recording then takes only what lies inside the rectangle.</source>
        <translation>Aparece un rectángulo azul en el centro de la pantalla.&lt;ul&gt;&lt;li&gt;Arrastre uno de los &lt;b&gt;cuadrados verdes&lt;/b&gt; de sus esquinas para cambiar su tamaño.&lt;/li&gt;&lt;li&gt;Haga clic en el &lt;b&gt;cuadrado rojo&lt;/b&gt; con la cruz en el centro cuando el rectángulo esté bien.&lt;/li&gt;&lt;li&gt;Pulse &lt;b&gt;Esc&lt;/b&gt; para conservar el rectángulo tal como se muestra.&lt;/li&gt;&lt;/ul&gt;La grabación toma entonces solo lo que queda dentro del rectángulo.</translation>
    </message>
    <message id="IDD_HOW_TO_DONT_SHOW">
        <source>&amp;Don't show this again</source>
        <translation>&amp;No volver a mostrar</translation>
    </message>
    <message id="IDD_SELECTION_RANGE">
        <source>Selection range</source>
        <translation>Intervalo de selección</translation>
    </message>
    <message id="IDD_SELECTION_START">
        <source>Start of selection</source>
        <translation>Inicio de la selección</translation>
    </message>
    <message id="IDD_SELECTION_END">
        <source>End of selection</source>
        <translation>Fin de la selección</translation>
    </message>
    <message id="IDD_NO_VIDEO">
        <source>No Video</source>
        <translation>Sin vídeo</translation>
    </message>
    <message id="IDD_APP_DESCRIPTION">
        <source>Records the screen, trims the recording and saves it as an animated GIF or WebP image.</source>
        <translation>Graba la pantalla, recorta la grabación y la guarda como imagen GIF o WebP animada.</translation>
    </message>
    <message id="IDD_CLI_TEXT_KEYS">
        <source>Show the interface text keys instead of the texts.</source>
        <translation>Mostrar las claves de los textos de la interfaz en lugar de los textos.</translation>
    </message>
    <message id="IDD_CLI_SCREEN_SOURCE">
        <source>Record through NAME: x11, portal or none (default: what the desktop offers; also VANTELO_SCREEN_SOURCE).</source>
        <translation>Grabar a través de NAME: x11, portal o none (predeterminado: lo que ofrece el escritorio; también VANTELO_SCREEN_SOURCE).</translation>
    </message>
    <message id="IDD_CLI_RECORD">
        <source>Start or resume recording in the running Vantelo.</source>
        <translation>Iniciar o reanudar la grabación en el Vantelo en ejecución.</translation>
    </message>
    <message id="IDD_CLI_PAUSE">
        <source>Pause the running Vantelo's recording.</source>
        <translation>Pausar la grabación del Vantelo en ejecución.</translation>
    </message>
    <message id="IDD_CLI_STOP">
        <source>Stop the running Vantelo's recording; its window comes back.</source>
        <translation>Detener la grabación del Vantelo en ejecución; su ventana vuelve a aparecer.</translation>
    </message>
    <message id="IDD_ABOUT_VERSION">
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message id="IDD_ABOUT_LICENCE">
        <source>Vantelo is free software: you may share and change it under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Vantelo es software libre: puede compartirlo y modificarlo según la Licencia Pública General de GNU, versión 3 o cualquier versión posterior (GPL-3.0-or-later). Se ofrece sin ninguna garantía.</translation>
    </message>
    <message id="IDD_ABOUT_LIBRARIES">
        <source>Built on these libraries:</source>
        <translation>Construido sobre estas bibliotecas:</translation>
    </message>
    <message id="IDD_ABOUT_AS_BUILT_BY_DEBIAN">
        <source>%1 as built by Debian</source>
        <translation>%1, tal como lo compila Debian</translation>
    </message>
    <message id="IDD_KEYBOARD_SHORTCUTS">
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message id="IDD_SHORTCUT_ANYWHERE">
        <source>%1 (anywhere on the desktop)</source>
        <translation>%1 (en cualquier lugar del escritorio)</translation>
    </message>
    <message id="IDD_SHORTCUT_PLAY_PAUSE">
        <source>Play or pause the selection (Cut tab)</source>
        <translation>Reproducir o pausar la selección (pestaña Recortar)</translation>
    </message>
    <message id="IDD_LINK_NOT_OPENED">
        <source>The page “%1” could not be opened: the desktop has no web browser for it. Copy the address into a browser.</source>
        <translation>No se pudo abrir la página «%1»: el escritorio no tiene un navegador web para ella. Copie la dirección en un navegador.</translation>
    </message>
    <message id="IDD_FOLDER_NOT_OPENED">
        <source>The folder “%1” could not be opened: the desktop has no file manager for it.</source>
        <translation>No se pudo abrir la carpeta «%1»: el escritorio no tiene un gestor de archivos para ella.</translation>
    </message>
    <message id="IDD_SHORTCUT_COMMAND">
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message id="IDD_SHORTCUT_KEYS">
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message id="IDD_STARTUP_FOLDER_FAILED">
        <source>Error #%1. Application will exit.</source>
        <translation>Error #%1. La aplicación se cerrará.</translation>
    </message>
    <message id="IDD_TRIM_PAUSED">
        <source>Paused at frame %1 · %2</source>
        <translation>En pausa en el fotograma %1 · %2</translation>
    </message>
    <message id="IDD_FILMSTRIP">
        <source>Filmstrip</source>
        <translation>Tira de fotogramas</translation>
    </message>
    <message id="IDD_FILMSTRIP_SMALLER">
        <source>Smaller thumbnails</source>
        <translation>Miniaturas más pequeñas</translation>
    </message>
    <message id="IDD_FILMSTRIP_LARGER">
        <source>Larger thumbnails</source>
        <translation>Miniaturas más grandes</translation>
    </message>
    <message id="IDD_CROP">
        <source>Crop…</source>
        <translation>Recortar…</translation>
    </message>
    <message id="IDD_REMOVE_CROP">
        <source>Remove Crop</source>
        <translation>Quitar el recorte</translation>
    </message>
    <message id="IDD_CROP_HINT">
        <source>Drag on the picture to choose the part every export keeps; drag its corners to resize it. Return applies, Esc cancels.</source>
        <translation>Arrastre sobre la imagen para elegir la parte que conserva cada exportación; arrastre sus esquinas para cambiar su tamaño. Return aplica, Esc cancela.</translation>
    </message>
    <message id="IDD_CROP_ASPECT">
        <source>Shape:</source>
        <translation>Forma:</translation>
    </message>
    <message id="IDD_CROP_FREE">
        <source>Free</source>
        <translation>Libre</translation>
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
        <translation>Aplicar</translation>
    </message>
    <message id="IDD_SCREEN_X11_NOT_IN_WAYLAND">
        <source>This Wayland session offers no X11 access (XWayland), so Vantelo cannot see the screen through X11.</source>
        <translation>Esta sesión de Wayland no ofrece acceso a X11 (XWayland), así que Vantelo no puede ver la pantalla a través de X11.</translation>
    </message>
    <message id="IDD_SCREEN_X11_NOT_CONNECTED">
        <source>Vantelo cannot connect to the X server (DISPLAY “%1”), so it cannot see the screen.</source>
        <translation>Vantelo no puede conectarse al servidor X (DISPLAY «%1»), así que no puede ver la pantalla.</translation>
    </message>
    <message id="IDD_SCREEN_X11_DEPTH">
        <source>The X server's screen has a colour depth Vantelo cannot record (it needs 24 or 32 bits a pixel).</source>
        <translation>La pantalla del servidor X tiene una profundidad de color que Vantelo no puede grabar (necesita 24 o 32 bits por píxel).</translation>
    </message>
    <message id="IDD_SCREEN_X11_XWAYLAND">
        <source>This is a Wayland session: through XWayland Vantelo sees only X11 windows, not the desktop. To record the screen, log in to an X11 session.</source>
        <translation>Esta es una sesión de Wayland: a través de XWayland, Vantelo solo ve ventanas X11, no el escritorio. Para grabar la pantalla, inicie una sesión X11.</translation>
    </message>
    <message id="IDD_SCREEN_X11_LOST">
        <source>The connection to the X server was lost, so Vantelo can no longer see the screen.</source>
        <translation>Se perdió la conexión con el servidor X, así que Vantelo ya no puede ver la pantalla.</translation>
    </message>
    <message id="IDD_SCREEN_SOURCE_OFF">
        <source>Screen capture is turned off (screen source “none” was asked for).</source>
        <translation>La captura de pantalla está desactivada (se pidió la fuente de pantalla «none»).</translation>
    </message>
    <message id="IDD_SCREEN_SOURCE_UNKNOWN">
        <source>There is no screen source called “%1”; the known ones are x11, portal and none.</source>
        <translation>No hay ninguna fuente de pantalla llamada «%1»; las conocidas son x11, portal y none.</translation>
    </message>
    <message id="IDD_SCREEN_NO_DESKTOP">
        <source>Vantelo finds no desktop whose screen it can record.</source>
        <translation>Vantelo no encuentra ningún escritorio cuya pantalla pueda grabar.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_DECLINED">
        <source>The screen was not shared: the desktop's sharing dialog was declined or closed. Vantelo cannot record until it may share the screen.</source>
        <translation>No se compartió la pantalla: el diálogo de compartir del escritorio se rechazó o se cerró. Vantelo no puede grabar hasta que se le permita compartir la pantalla.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_SESSION_FAILED">
        <source>The desktop could not open a screen-sharing session, so Vantelo cannot record the screen.</source>
        <translation>El escritorio no pudo abrir una sesión para compartir la pantalla, así que Vantelo no puede grabarla.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_CHOOSE_FAILED">
        <source>The desktop could not choose the screen, so Vantelo cannot record the screen.</source>
        <translation>El escritorio no pudo elegir la pantalla, así que Vantelo no puede grabarla.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_START_FAILED">
        <source>The desktop could not start sharing the screen, so Vantelo cannot record the screen.</source>
        <translation>El escritorio no pudo empezar a compartir la pantalla, así que Vantelo no puede grabarla.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_STREAM_FAILED">
        <source>The desktop could not open the screen's video stream, so Vantelo cannot record the screen.</source>
        <translation>El escritorio no pudo abrir el flujo de vídeo de la pantalla, así que Vantelo no puede grabarla.</translation>
    </message>
    <message id="IDD_SCREEN_NO_PORTAL">
        <source>This desktop offers no screen-sharing portal (xdg-desktop-portal with ScreenCast), so Vantelo cannot record the screen. Install the portal of your desktop and log in again.</source>
        <translation>Este escritorio no ofrece ningún portal para compartir la pantalla (xdg-desktop-portal con ScreenCast), así que Vantelo no puede grabarla. Instale el portal de su escritorio e inicie sesión de nuevo.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_ENDED">
        <source>Screen sharing was stopped from the desktop, so Vantelo can no longer record the screen.</source>
        <translation>Se detuvo el uso compartido de la pantalla desde el escritorio, así que Vantelo ya no puede grabarla.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_WAITING">
        <source>Waiting for the desktop to share the screen.</source>
        <translation>Esperando a que el escritorio comparta la pantalla.</translation>
    </message>
    <message id="IDD_SCREEN_PIPEWIRE_FAILED">
        <source>Vantelo could not receive the shared screen from PipeWire.</source>
        <translation>Vantelo no pudo recibir la pantalla compartida desde PipeWire.</translation>
    </message>
    <message id="IDD_SCREEN_REASON_SYSTEM_MESSAGE">
        <source>%1 The desktop says: “%2”</source>
        <translation>%1 El escritorio dice: «%2»</translation>
    </message>
    <message id="IDD_FILE_TYPE_FOLDER">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="IDD_CLI_HELP">
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message id="IDD_CLI_HELP_ALL">
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message id="IDD_CLI_NOT_RUNNING">
        <source>not running; %1 needs a running Vantelo.</source>
        <translation>no está en ejecución; %1 necesita un Vantelo en ejecución.</translation>
    </message>
    <message id="IDD_CLI_LOCK_FAILED">
        <source>cannot take the one-instance lock: %1</source>
        <translation>no se puede tomar el bloqueo de instancia única: %1</translation>
    </message>
    <message id="IDD_CLI_NOT_REACHED">
        <source>the running Vantelo could not be reached (%1). It holds %2; is XDG_RUNTIME_DIR the same as its own?</source>
        <translation>no se pudo contactar con el Vantelo en ejecución (%1). Tiene %2; ¿es XDG_RUNTIME_DIR el mismo que el suyo?</translation>
    </message>
    <message id="IDD_EDIT_UNDO">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="IDD_EDIT_REDO">
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message id="IDD_EDIT_DELETE_FRAMES">
        <source>Delete Frames</source>
        <translation>Eliminar fotogramas</translation>
    </message>
    <message id="IDD_EDIT_DUPLICATE">
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message id="IDD_EDIT_REVERSE">
        <source>Reverse</source>
        <translation>Invertir</translation>
    </message>
    <message id="IDD_EDIT_BOUNCE">
        <source>Bounce</source>
        <translation>Ida y vuelta</translation>
    </message>
    <message id="IDD_EDIT_SPEED">
        <source>Speed…</source>
        <translation>Velocidad…</translation>
    </message>
    <message id="IDD_EDIT_FRAME_DURATION">
        <source>Frame Duration…</source>
        <translation>Duración de fotogramas…</translation>
    </message>
    <message id="IDD_EDIT_REMOVE_DUPLICATES">
        <source>Remove Duplicates…</source>
        <translation>Quitar duplicados…</translation>
    </message>
    <message id="IDD_EDIT_TRIM_STILL_ENDS">
        <source>Trim Still Ends</source>
        <translation>Recortar extremos quietos</translation>
    </message>
    <message id="IDD_EDIT_UNDO_NAMED">
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message id="IDD_EDIT_REDO_NAMED">
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message id="IDD_EDIT_SPEED_PROMPT">
        <source>The selected frames play this many times as fast:</source>
        <translation>Los fotogramas seleccionados se reproducen tantas veces más rápido:</translation>
    </message>
    <message id="IDD_EDIT_DURATION_PROMPT">
        <source>Each selected frame shows for:</source>
        <translation>Cada fotograma seleccionado se muestra durante:</translation>
    </message>
    <message id="IDD_EDIT_DUPLICATES_PROMPT">
        <source>Drop the frames that differ from the frame kept before them by at most this share of their pixels (0 % drops only identical frames):</source>
        <translation>Quitar los fotogramas que difieren del último conservado en, como mucho, esta parte de sus píxeles (0 % solo quita los idénticos):</translation>
    </message>
    <message id="IDD_EDIT_COMPARING_FRAMES">
        <source>Comparing frames…</source>
        <translation>Comparando fotogramas…</translation>
    </message>
    <message id="IDD_MP4_VIDEOS">
        <source>MP4 videos</source>
        <translation>Vídeos MP4</translation>
    </message>
    <message id="IDD_SAVE_MP4_TITLE">
        <source>Select a folder to save the MP4 video</source>
        <translation>Seleccione una carpeta para guardar el vídeo MP4</translation>
    </message>
    <message id="IDD_MP4_SAVED_OK">
        <source>The MP4 video was saved as “%1”.</source>
        <translation>El vídeo MP4 se guardó como «%1».</translation>
    </message>
    <message id="IDD_MP4_EXPORT">
        <source>Export MP4</source>
        <translation>Exportar MP4</translation>
    </message>
    <message id="IDD_WEBM_VIDEOS">
        <source>WebM videos</source>
        <translation>Vídeos WebM</translation>
    </message>
    <message id="IDD_SAVE_WEBM_TITLE">
        <source>Select a folder to save the WebM video</source>
        <translation>Seleccione una carpeta para guardar el vídeo WebM</translation>
    </message>
    <message id="IDD_WEBM_SAVED_OK">
        <source>The WebM video was saved as “%1”.</source>
        <translation>El vídeo WebM se guardó como «%1».</translation>
    </message>
    <message id="IDD_WEBM_EXPORT">
        <source>Export WebM</source>
        <translation>Exportar WebM</translation>
    </message>
    <message id="IDD_APNG_IMAGES">
        <source>APNG animations</source>
        <translation>Animaciones APNG</translation>
    </message>
    <message id="IDD_SAVE_APNG_TITLE">
        <source>Select a folder to save the APNG animation</source>
        <translation>Seleccione una carpeta para guardar la animación APNG</translation>
    </message>
    <message id="IDD_APNG_SAVED_OK">
        <source>The APNG animation was saved as “%1”.</source>
        <translation>La animación APNG se guardó como «%1».</translation>
    </message>
    <message id="IDD_APNG_EXPORT">
        <source>Export APNG</source>
        <translation>Exportar APNG</translation>
    </message>
    <message id="IDD_PROGRESS_VIDEO_FRAMES">
        <source>Encoding: %1 of %2 frames…</source>
        <translation>Codificando: %1 de %2 fotogramas…</translation>
    </message>
    <message id="IDD_VIDEO_ENCODER_MISSING">
        <source>This system’s libavcodec has no encoder for %1. Install one (for example the full libavcodec package) and export again.</source>
        <translation>La libavcodec de este sistema no tiene codificador para %1. Instale uno (por ejemplo, el paquete libavcodec completo) y vuelva a exportar.</translation>
    </message>
    <message id="IDD_VIDEO_WRITE_FAILED">
        <source>The file cannot be written: %1</source>
        <translation>No se puede escribir el archivo: %1</translation>
    </message>
    <message id="IDD_VIDEO_ENCODE_FAILED">
        <source>The video cannot be encoded: %1</source>
        <translation>No se puede codificar el vídeo: %1</translation>
    </message>
    <message id="IDD_FORMAT_GROUP">
        <source>Export as</source>
        <translation>Exportar como</translation>
    </message>
    <message id="IDD_FORMAT">
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message id="IDD_FORMAT_EXPORT">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="IDD_FORMAT_GIF_NOTE">
        <source>Plays everywhere, up to 256 colours a frame. Its encoder and dithering are set above.</source>
        <translation>Se reproduce en todas partes, hasta 256 colores por fotograma. Su codificador y el tramado se ajustan arriba.</translation>
    </message>
    <message id="IDD_FORMAT_WEBP_NOTE">
        <source>Full colour and smaller than a GIF; plays in browsers. Its loop count is set above.</source>
        <translation>A todo color y más pequeño que un GIF; se reproduce en navegadores. El número de bucles se ajusta arriba.</translation>
    </message>
    <message id="IDD_FORMAT_MP4_NOTE">
        <source>H.264 video: the smallest file; plays in browsers and chat apps.</source>
        <translation>Vídeo H.264: el archivo más pequeño; se reproduce en navegadores y apps de chat.</translation>
    </message>
    <message id="IDD_FORMAT_WEBM_NOTE">
        <source>VP9 or AV1 video for web pages.</source>
        <translation>Vídeo VP9 o AV1 para páginas web.</translation>
    </message>
    <message id="IDD_FORMAT_APNG_NOTE">
        <source>Lossless full-colour animation; plays in browsers.</source>
        <translation>Animación sin pérdida a todo color; se reproduce en navegadores.</translation>
    </message>
    <message id="IDD_VIDEO_CODEC">
        <source>Codec:</source>
        <translation>Códec:</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY">
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY_HIGH">
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY_MEDIUM">
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY_SMALL">
        <source>Small file</source>
        <translation>Archivo pequeño</translation>
    </message>
    <message id="IDD_VIDEO_HARDWARE">
        <source>Encode on the graphics card when it can</source>
        <translation>Codificar en la tarjeta gráfica cuando se pueda</translation>
    </message>
    <message id="IDD_WEBP_ENCODER">
        <source>Encoder:</source>
        <translation>Codificador:</translation>
    </message>
    <message id="IDD_WEBP_ENCODER_IMG2WEBP">
        <source>img2webp (default)</source>
        <translation>img2webp (predeterminado)</translation>
    </message>
    <message id="IDD_WEBP_ENCODER_BUILT_IN">
        <source>Built-in</source>
        <translation>Integrado</translation>
    </message>
    <message id="IDD_WEBP_ENCODER_BUILT_IN_TIP">
        <source>Faster on every core, lossless or lossy</source>
        <translation>Más rápido en todos los núcleos, sin pérdida o con pérdida</translation>
    </message>
    <message id="IDD_WEBP_LOSSLESS">
        <source>Lossless</source>
        <translation>Sin pérdida</translation>
    </message>
    <message id="IDD_WEBP_LOSSY">
        <source>Lossy</source>
        <translation>Con pérdida</translation>
    </message>
    <message id="IDD_WEBP_QUALITY">
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message id="IDD_PROGRESS_WEBP_FRAMES">
        <source>Encoding the WebP: %1 of %2 frames…</source>
        <translation>Codificando el WebP: %1 de %2 fotogramas…</translation>
    </message>
    <message id="IDD_WEBP_WRITE_FAILED">
        <source>The WebP cannot be written: %1</source>
        <translation>No se puede escribir el WebP: %1</translation>
    </message>
    <message id="IDD_SIZE_ESTIMATE_TIP">
        <source>The file’s size as estimated from a sample of its frames, encoded with the chosen settings</source>
        <translation>El tamaño del archivo, estimado a partir de una muestra de sus fotogramas codificada con los ajustes elegidos</translation>
    </message>
    <message id="IDD_SIZE_ESTIMATING">
        <source>Estimating…</source>
        <translation>Estimando…</translation>
    </message>
    <message id="IDD_SIZE_ESTIMATE">
        <source>About %1</source>
        <translation>Unos %1</translation>
    </message>
    <message id="IDD_COPY_TO_CLIPBOARD">
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message id="IDD_CLIPBOARD_FAILED">
        <source>The file “%1” could not be read to put it on the clipboard.</source>
        <translation>No se pudo leer el archivo «%1» para ponerlo en el portapapeles.</translation>
    </message>
    <message id="IDD_FIT_UNDER">
        <source>Fit GIF Under…</source>
        <translation>Ajustar GIF a un tamaño…</translation>
    </message>
    <message id="IDD_FIT_UNDER_TITLE">
        <source>Fit GIF Under a Size</source>
        <translation>Ajustar el GIF a un tamaño</translation>
    </message>
    <message id="IDD_FIT_UNDER_PROMPT">
        <source>Largest file size in MB:</source>
        <translation>Tamaño máximo del archivo en MB:</translation>
    </message>
    <message id="IDD_PROGRESS_FIT_SEARCH">
        <source>Finding settings for a GIF under %1…</source>
        <translation>Buscando ajustes para un GIF de menos de %1…</translation>
    </message>
    <message id="IDD_FIT_UNDER_CHOSE">
        <source>Fitted under %1: quality %2, %3 × %4 pixels, %5 fps.</source>
        <translation>Ajustado a menos de %1: calidad %2, %3 × %4 píxeles, %5 fps.</translation>
    </message>
    <message id="IDD_FIT_UNDER_IMPOSSIBLE">
        <source>No GIF of this selection fits under %1, even at the lowest quality, size and rate. Choose a larger size or a shorter selection.</source>
        <translation>Ningún GIF de esta selección cabe en %1, ni con la calidad, el tamaño y la velocidad más bajos. Elija un tamaño mayor o una selección más corta.</translation>
    </message>
    <message id="IDD_GIF_QUALITY">
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message id="IDD_GIF_QUALITY_TIP">
        <source>100 keeps the picture as it is; lower values give a smaller file with a little less detail (built-in encoder only)</source>
        <translation>100 mantiene la imagen tal cual; los valores más bajos dan un archivo más pequeño con algo menos de detalle (solo el codificador integrado)</translation>
    </message>
    <message id="IDD_GIF_COLOURS">
        <source>Colours:</source>
        <translation>Colores:</translation>
    </message>
    <message id="IDD_GIF_COLOURS_TIP">
        <source>The most colours a frame may use, 2 to 256 (built-in encoder only)</source>
        <translation>El máximo de colores que puede usar un fotograma, de 2 a 256 (solo el codificador integrado)</translation>
    </message>
</context>
</TS>
