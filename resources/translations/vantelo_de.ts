<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Vantelo</name>
    <message id="IDD_OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDD_CANCEL">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="IDD_CLOSE">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="IDD_ABOUT">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="IDD_HELP">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="IDD_QUIT">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="IDD_APP_HOME_PAGE">
        <source>Vantelo Home Page</source>
        <translation>Vantelo-Webseite</translation>
    </message>
    <message id="IDD_COMPANY_PAGE">
        <source>Company Home Page</source>
        <translation>Webseite der Entwickler</translation>
    </message>
    <message id="IDD_PRIVACY_POLICY">
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="IDD_SUBMIT_TICKET">
        <source>Report a Problem</source>
        <translation>Ein Problem melden</translation>
    </message>
    <message id="IDD_RECORD">
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message id="IDD_PAUSE">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="IDD_STOP">
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message id="IDD_CUT">
        <source>Cut</source>
        <translation>Schneiden</translation>
    </message>
    <message id="IDD_SAVE">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="IDD_FULL_SCREEN">
        <source>Full Screen</source>
        <translation>Ganzer Bildschirm</translation>
    </message>
    <message id="IDD_REGION">
        <source>Region</source>
        <translation>Bereich</translation>
    </message>
    <message id="IDD_FPS">
        <source>Frames per second</source>
        <translation>Bilder pro Sekunde</translation>
    </message>
    <message id="IDD_INSTRUCTIONS">
        <source>Drag the red handles to choose the first and the last frame, then press Play to watch the selection.</source>
        <translation>Ziehen Sie die roten Griffe auf das erste und das letzte Bild und drücken Sie dann „Abspielen“, um die Auswahl anzusehen.</translation>
    </message>
    <message id="IDD_RESOLUTION_EQUAL">
        <source>Original size</source>
        <translation>Originalgröße</translation>
    </message>
    <message id="IDD_RESOLUTION_CUSTOM">
        <source>Custom size</source>
        <translation>Eigene Größe</translation>
    </message>
    <message id="IDD_WIDTH">
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message id="IDD_HEIGHT">
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message id="IDD_KEEP_ASPECT_RATIO">
        <source>Keep aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message id="IDD_FPS_EQUAL">
        <source>Original frame rate</source>
        <translation>Originale Bildrate</translation>
    </message>
    <message id="IDD_FORCE_FPS">
        <source>Custom frame rate</source>
        <translation>Eigene Bildrate</translation>
    </message>
    <message id="IDD_NOTE">
        <source>A higher frame rate gives smoother motion and a larger file.</source>
        <translation>Eine höhere Bildrate ergibt flüssigere Bewegungen und eine größere Datei.</translation>
    </message>
    <message id="IDD_GENERATE_GIF">
        <source>Export GIF</source>
        <translation>GIF exportieren</translation>
    </message>
    <message id="IDD_LOW_FRAME_NUMBER">
        <source>Select at least three frames to export.</source>
        <translation>Wählen Sie mindestens drei Bilder zum Exportieren aus.</translation>
    </message>
    <message id="IDD_INVALID_DIMENSION">
        <source>The width and the height must be whole numbers other than 0.</source>
        <translation>Breite und Höhe müssen ganze Zahlen ungleich 0 sein.</translation>
    </message>
    <message id="IDD_GIF_SAVED_OK">
        <source>The GIF image was saved.</source>
        <translation>Das GIF-Bild wurde gespeichert.</translation>
    </message>
    <message id="IDD_PLAY">
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message id="IDD_TOOL_MISSING">
        <source>The encoder “%1” could not be started. Check that it is installed.</source>
        <translation>Das Kodierprogramm „%1“ konnte nicht gestartet werden. Prüfen Sie, ob es installiert ist.</translation>
    </message>
    <message id="IDD_TOOL_FAILED">
        <source>The encoder “%1” stopped with an error (%2). No image was made.</source>
        <translation>Das Kodierprogramm „%1“ wurde mit einem Fehler beendet (%2). Es wurde kein Bild erstellt.</translation>
    </message>
    <message id="IDD_NO_OUTPUT">
        <source>The encoder “%1” ended without making an image.</source>
        <translation>Das Kodierprogramm „%1“ wurde beendet, ohne ein Bild zu erstellen.</translation>
    </message>
    <message id="IDD_MOVE_FAILED">
        <source>The image could not be saved as “%1”: %2.</source>
        <translation>Das Bild konnte nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
    <message id="IDD_FRAMES_NOT_WRITTEN">
        <source>%1 of %2 frames could not be written to “%3”. The disk may be full. The Cut tab shows the recording, but only the written frames can be exported.</source>
        <translation>%1 von %2 Bildern konnten nicht in „%3“ geschrieben werden. Möglicherweise ist der Datenträger voll. Der Reiter „Schneiden“ zeigt die Aufnahme, exportiert werden können aber nur die geschriebenen Bilder.</translation>
    </message>
    <message id="IDD_FOLDER_NOT_USABLE">
        <source>The working folder “%1” cannot be used: something other than a folder is at its place. Move it away and export again.</source>
        <translation>Der Arbeitsordner „%1“ kann nicht verwendet werden: An seiner Stelle befindet sich etwas anderes als ein Ordner. Verschieben Sie es und exportieren Sie erneut.</translation>
    </message>
    <message id="IDD_INVALID_LOOP_COUNT">
        <source>The loop count must be a whole number from 0 to 65535 (0 loops forever).</source>
        <translation>Die Anzahl der Wiederholungen muss eine ganze Zahl von 0 bis 65535 sein (0 wiederholt endlos).</translation>
    </message>
    <message id="IDD_PROGRESS_WORKING">
        <source>Working, please wait…</source>
        <translation>Bitte warten …</translation>
    </message>
    <message id="IDD_PROGRESS_CANCEL">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="IDD_PROGRESS_PALETTE">
        <source>Choosing the colours of the GIF…</source>
        <translation>Die Farben des GIF werden gewählt …</translation>
    </message>
    <message id="IDD_PROGRESS_ENCODING_GIF">
        <source>Encoding the GIF…</source>
        <translation>Das GIF wird erstellt …</translation>
    </message>
    <message id="IDD_PROGRESS_ENCODING_WEBP">
        <source>Encoding the WebP image (%1 frames)…</source>
        <translation>Das WebP-Bild wird erstellt (%1 Bilder) …</translation>
    </message>
    <message id="IDD_TOOL_NOT_FOUND">
        <source>The encoder “%1” was not found. Check that it is installed.</source>
        <translation>Das Kodierprogramm „%1“ wurde nicht gefunden. Prüfen Sie, ob es installiert ist.</translation>
    </message>
    <message id="IDD_TOOL_NOT_EXECUTABLE">
        <source>The encoder “%1” cannot be run: the file in its place is not an executable program.</source>
        <translation>Das Kodierprogramm „%1“ kann nicht ausgeführt werden: Die Datei an seiner Stelle ist kein ausführbares Programm.</translation>
    </message>
    <message id="IDD_TOOL_ARGUMENTS_TOO_LONG">
        <source>The encoder “%1” could not be started: the list of frames is too long for the system. Select fewer frames and export again.</source>
        <translation>Das Kodierprogramm „%1“ konnte nicht gestartet werden: Die Liste der Bilder ist für das System zu lang. Wählen Sie weniger Bilder aus und exportieren Sie erneut.</translation>
    </message>
    <message id="IDD_TOOL_NOT_STARTED">
        <source>The encoder “%1” could not be started: %2.</source>
        <translation>Das Kodierprogramm „%1“ konnte nicht gestartet werden: %2.</translation>
    </message>
    <message id="IDD_FRAMES_LEFT_OUT">
        <source>%1 of the %2 selected frames were left out because they are missing, unreadable or of another size.</source>
        <translation>%1 der %2 ausgewählten Bilder wurden ausgelassen, weil sie fehlen, nicht lesbar sind oder eine andere Größe haben.</translation>
    </message>
    <message id="IDD_ABOUT_TEXT">
        <source>Records the screen, edits the recording frame by frame and saves it as an animated GIF, WebP or APNG image or as an MP4 or WebM video.

%1</source>
        <translation>Nimmt den Bildschirm auf, bearbeitet die Aufnahme Bild für Bild und speichert sie als animiertes GIF-, WebP- oder APNG-Bild oder als MP4- oder WebM-Video.

%1</translation>
    </message>
    <message id="IDD_WEBP_GROUP">
        <source>Animated WebP image</source>
        <translation>Animiertes WebP-Bild</translation>
    </message>
    <message id="IDD_WEBP_LOOPS">
        <source>Loops (0 = forever):</source>
        <translation>Wiederholungen (0 = endlos):</translation>
    </message>
    <message id="IDD_WEBP_EXPORT">
        <source>Export WebP</source>
        <translation>WebP exportieren</translation>
    </message>
    <message id="IDD_WEBP_SAVED_OK">
        <source>The WebP image was saved as “%1”.</source>
        <translation>Das WebP-Bild wurde als „%1“ gespeichert.</translation>
    </message>
    <message id="IDD_GIF_SAVED_AS">
        <source>The GIF image was saved as “%1”.</source>
        <translation>Das GIF-Bild wurde als „%1“ gespeichert.</translation>
    </message>
    <message id="IDD_GIF_ENCODER">
        <source>Encoder:</source>
        <translation>Encoder:</translation>
    </message>
    <message id="IDD_GIF_ENCODER_FFMPEG">
        <source>ffmpeg (three runs)</source>
        <translation>ffmpeg (drei Durchläufe)</translation>
    </message>
    <message id="IDD_GIF_ENCODER_BUILT_IN">
        <source>Built-in</source>
        <translation>Eingebaut</translation>
    </message>
    <message id="IDD_GIF_ENCODER_BUILT_IN_TIP">
        <source>Sharper, smaller, faster</source>
        <translation>Schärfer, kleiner, schneller</translation>
    </message>
    <message id="IDD_GIF_DITHER">
        <source>Dither</source>
        <translation>Dithering</translation>
    </message>
    <message id="IDD_GIF_DITHER_TIP">
        <source>Mixes palette colours so that gradients and photos do not show bands (built-in encoder only)</source>
        <translation>Mischt Palettenfarben, damit Verläufe und Fotos keine Stufen zeigen (nur eingebauter Encoder)</translation>
    </message>
    <message id="IDD_GIF_FRAME_UNREADABLE">
        <source>Frame %1 of the selection cannot be read.</source>
        <translation>Bild %1 der Auswahl kann nicht gelesen werden.</translation>
    </message>
    <message id="IDD_GIF_WRITE_FAILED">
        <source>The GIF cannot be written: %1</source>
        <translation>Das GIF kann nicht geschrieben werden: %1</translation>
    </message>
    <message id="IDD_JOURNAL_NOT_CREATED">
        <source>This recording cannot be kept on the disk (%1). It is held in memory only and ends when its memory budget is reached.</source>
        <translation>Diese Aufnahme kann nicht auf der Festplatte gesichert werden (%1). Sie wird nur im Speicher gehalten und endet, wenn ihr Speicherbudget erreicht ist.</translation>
    </message>
    <message id="IDD_JOURNAL_STOPPED">
        <source>The recording can no longer be kept on the disk (%1). Nothing captured so far is lost; the recording goes on in memory and ends when its memory budget is reached.</source>
        <translation>Die Aufnahme kann nicht mehr auf der Festplatte gesichert werden (%1). Nichts bisher Aufgenommene geht verloren; die Aufnahme läuft im Speicher weiter und endet, wenn ihr Speicherbudget erreicht ist.</translation>
    </message>
    <message id="IDD_DISK_SPACE_LOW">
        <source>The recording was stopped: less than %1 MiB is free on the disk that keeps it.</source>
        <translation>Die Aufnahme wurde beendet: Auf der Festplatte, die sie sichert, sind weniger als %1 MiB frei.</translation>
    </message>
    <message id="IDD_RECOVER_QUESTION">
        <source>Recover the unfinished recording?</source>
        <translation>Die nicht abgeschlossene Aufnahme wiederherstellen?</translation>
    </message>
    <message id="IDD_RECOVER_DETAILS">
        <source>A recording started %1 was not finished: %2 frames, %3 seconds. Recover it to trim and save it, or discard it.</source>
        <translation>Eine am %1 begonnene Aufnahme wurde nicht abgeschlossen: %2 Bilder, %3 Sekunden. Stellen Sie sie wieder her, um sie zu schneiden und zu speichern, oder verwerfen Sie sie.</translation>
    </message>
    <message id="IDD_RECOVER">
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message id="IDD_DISCARD">
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message id="IDD_JOURNAL_UNREADABLE">
        <source>An unfinished recording cannot be read (%1). It was set aside as %2.</source>
        <translation>Eine nicht abgeschlossene Aufnahme kann nicht gelesen werden (%1). Sie wurde als %2 beiseitegelegt.</translation>
    </message>
    <message id="IDD_FRAMES_DAMAGED">
        <source>%1 of %2 frames of the recording are damaged and cannot be read: they were left out. The other frames were saved to “%3”.</source>
        <translation>%1 von %2 Bildern der Aufnahme sind beschädigt und können nicht gelesen werden: Sie wurden ausgelassen. Die übrigen Bilder wurden in „%3“ gespeichert.</translation>
    </message>
    <message id="IDD_PROGRESS_GIF_FRAMES">
        <source>Encoding the GIF: %1 of %2 frames…</source>
        <translation>GIF wird kodiert: %1 von %2 Bildern…</translation>
    </message>
    <message id="IDD_PROGRESS_WEBP_SCALING">
        <source>Scaling the frames for the WebP: %1 of %2…</source>
        <translation>Bilder für das WebP werden skaliert: %1 von %2…</translation>
    </message>
    <message id="IDD_GIF_RATE_CAPPED">
        <source>The GIF plays at %1 fps, the most viewers show: frames are left out evenly.</source>
        <translation>Das GIF läuft mit %1 fps, mehr zeigen Betrachter nicht: Bilder werden gleichmäßig ausgelassen.</translation>
    </message>
    <message id="IDD_RATE_OF_RECORDING">
        <source>Plays at %1 fps, the recording’s own rate: no frame is shown twice.</source>
        <translation>Läuft mit %1 fps, der Bildrate der Aufnahme: kein Bild wird doppelt gezeigt.</translation>
    </message>
    <message id="IDD_WEBP_SCALE_FAILED">
        <source>The frames for the WebP cannot be written to “%1”. The disk may be full.</source>
        <translation>Die Bilder für das WebP können nicht nach „%1“ geschrieben werden. Der Datenträger ist vielleicht voll.</translation>
    </message>
    <message id="IDD_SHARE_ASK_AGAIN">
        <source>Share the Screen Again…</source>
        <translation>Bildschirm erneut freigeben…</translation>
    </message>
    <message id="IDD_SHARE_ENDED_RECORDING">
        <source>The recording was stopped and every frame so far was kept. %1</source>
        <translation>Die Aufnahme wurde beendet; alle bisherigen Bilder bleiben erhalten. %1</translation>
    </message>
    <message id="IDD_TRAY_RECORD">
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message id="IDD_TRAY_PAUSE">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="IDD_TRAY_STOP">
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message id="IDD_TRAY_SHOW">
        <source>Show Vantelo</source>
        <translation>Vantelo zeigen</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_SAVING">
        <source>The last recording's frames are still being written. Record again once they are written.</source>
        <translation>Die Bilder der letzten Aufnahme werden noch geschrieben. Nehmen Sie erneut auf, sobald sie geschrieben sind.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_EXPORTING">
        <source>An export is running. Record again once it has ended.</source>
        <translation>Ein Export läuft. Nehmen Sie erneut auf, sobald er beendet ist.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_RECORDING">
        <source>A recording is already running.</source>
        <translation>Es läuft bereits eine Aufnahme.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_DIALOG">
        <source>Vantelo's window is waiting for an answer. Answer it, then record.</source>
        <translation>Das Fenster von Vantelo wartet auf eine Antwort. Antworten Sie, und nehmen Sie dann auf.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_SOURCE">
        <source>The screen cannot be recorded now.</source>
        <translation>Der Bildschirm kann jetzt nicht aufgenommen werden.</translation>
    </message>
    <message id="IDD_REMOTE_NOT_RECORDING">
        <source>Vantelo is not recording.</source>
        <translation>Vantelo nimmt gerade nicht auf.</translation>
    </message>
    <message id="IDD_TRIM_SELECTION">
        <source>Frames %1–%2 (%3 to %4) · %5 frames · %6 s of %7 frames · %8 s</source>
        <translation>Bilder %1–%2 (%3 bis %4) · %5 Bilder · %6 s von %7 Bildern · %8 s</translation>
    </message>
    <message id="IDD_TRIM_NO_FRAME">
        <source>No frame selected</source>
        <translation>Kein Bild ausgewählt</translation>
    </message>
    <message id="IDD_TRIM_PLAYING">
        <source>Playing frame %1 · %2</source>
        <translation>Wiedergabe: Bild %1 · %2</translation>
    </message>
    <message id="IDD_FEEDBACK_TIME_FRAMES">
        <source>%1 · %2 frames</source>
        <translation>%1 · %2 Bilder</translation>
    </message>
    <message id="IDD_FEEDBACK_RECORDING">
        <source>Recording %1</source>
        <translation>Aufnahme läuft: %1</translation>
    </message>
    <message id="IDD_FEEDBACK_PAUSED">
        <source>Paused at %1</source>
        <translation>Angehalten bei %1</translation>
    </message>
    <message id="IDD_FEEDBACK_FULL_SCREEN">
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message id="IDD_FEEDBACK_REGION">
        <source>Region %1 × %2</source>
        <translation>Bereich %1 × %2</translation>
    </message>
    <message id="IDD_FEEDBACK_IDLE">
        <source>%1 · %2 fps</source>
        <translation>%1 · %2 B/s</translation>
    </message>
    <message id="IDD_QUIT_UNEXPORTED_TITLE">
        <source>Quit without exporting the recording?</source>
        <translation>Beenden, ohne die Aufnahme zu exportieren?</translation>
    </message>
    <message id="IDD_QUIT_UNEXPORTED">
        <source>The recording has not been saved as an image. If you quit now, it is lost: the next time Vantelo starts, it deletes the frames and does not offer the recording back.</source>
        <translation>Die Aufnahme wurde nicht als Bild gespeichert. Wenn Sie jetzt beenden, geht sie verloren: Beim nächsten Start löscht Vantelo ihre Bilder und bietet die Aufnahme nicht wieder an.</translation>
    </message>
    <message id="IDD_GIF_IMAGES">
        <source>GIF images</source>
        <translation>GIF-Bilder</translation>
    </message>
    <message id="IDD_WEBP_IMAGES">
        <source>WebP images</source>
        <translation>WebP-Bilder</translation>
    </message>
    <message id="IDD_REPLACE_QUESTION">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>„%1“ ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message id="IDD_REPLACE">
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message id="IDD_OPEN_FOLDER">
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message id="IDD_START_DELAY">
        <source>Start Delay</source>
        <translation>Startverzögerung</translation>
    </message>
    <message id="IDD_START_DELAY_NONE">
        <source>No Delay</source>
        <translation>Keine Verzögerung</translation>
    </message>
    <message id="IDD_START_DELAY_SECONDS">
        <source>%1 Seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message id="IDD_FEEDBACK_COUNTDOWN">
        <source>Recording starts in %1 s (Record again to cancel)</source>
        <translation>Aufnahme beginnt in %1 s (erneut Aufnehmen bricht ab)</translation>
    </message>
    <message id="IDD_MEMORY_BUDGET_REACHED">
        <source>The recording stopped: it reached its memory limit of %1 MiB. All %2 frames recorded until then are kept.</source>
        <translation>Die Aufnahme wurde beendet: Sie hat ihre Speichergrenze von %1 MiB erreicht. Alle %2 bis dahin aufgenommenen Bilder bleiben erhalten.</translation>
    </message>
    <message id="IDD_EMPTY_REGION">
        <source>The region has no width or no height, so there is nothing to record. Choose a larger region, then record.</source>
        <translation>Der Bereich hat keine Breite oder keine Höhe, es gibt also nichts aufzunehmen. Wählen Sie einen größeren Bereich und nehmen Sie dann auf.</translation>
    </message>
    <message id="IDD_TRY_AGAIN">
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="IDD_RECORDING_KEPT">
        <source>The connection to the display broke during the last recording. Its %1 frames were kept in “%2”.</source>
        <translation>Die Verbindung zur Anzeige ist während der letzten Aufnahme abgebrochen. Ihre %1 Bilder wurden in „%2“ aufbewahrt.</translation>
    </message>
    <message id="IDD_SHOW_POINTER">
        <source>Show Pointer</source>
        <translation>Mauszeiger zeigen</translation>
    </message>
    <message id="IDD_SHOW_POINTER_TIP">
        <source>Records the mouse pointer in the frames. Where the desktop shares the screen, this takes effect with the next share.</source>
        <translation>Nimmt den Mauszeiger in den Bildern auf. Teilt der Desktop den Bildschirm, gilt dies ab der nächsten Freigabe.</translation>
    </message>
    <message id="IDD_ERROR">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="IDD_SUCCESS">
        <source>Success</source>
        <translation>Erledigt</translation>
    </message>
    <message id="IDD_SAVE_GIF_TITLE">
        <source>Select a folder to save the GIF image</source>
        <translation>Ordner zum Speichern des GIF-Bildes wählen</translation>
    </message>
    <message id="IDD_SAVE_WEBP_TITLE">
        <source>Select a folder to save the WebP image</source>
        <translation>Ordner zum Speichern des WebP-Bildes wählen</translation>
    </message>
    <message id="IDD_ABOUT_APP">
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message id="IDD_HELP_APP">
        <source>%1 Help</source>
        <translation>%1-Hilfe</translation>
    </message>
    <message id="IDD_QUIT_APP">
        <source>Quit %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message id="IDD_HOW_TO_TITLE">
        <source>How to Select a Region</source>
        <translation>So wählen Sie einen Bereich</translation>
    </message>
    <message id="IDD_HOW_TO_HEADING">
        <source>Select the part of the screen to record</source>
        <translation>Wählen Sie den Teil des Bildschirms, der aufgenommen werden soll</translation>
    </message>
    <message id="IDD_HOW_TO_STEPS">
        <source>A blue rectangle appears in the middle of the screen.&lt;ul&gt;&lt;li&gt;Drag one of the &lt;b&gt;green squares&lt;/b&gt; at its corners to resize it.&lt;/li&gt;&lt;li&gt;Click the &lt;b&gt;red square&lt;/b&gt; with the cross in its middle when the rectangle is right.&lt;/li&gt;&lt;li&gt;Press &lt;b&gt;Esc&lt;/b&gt; to keep the rectangle as it is shown.&lt;/li&gt;&lt;/ul&gt;Recording then takes only what lies inside the rectangle.</source>
        <translation>In der Mitte des Bildschirms erscheint ein blaues Rechteck.&lt;ul&gt;&lt;li&gt;Ziehen Sie eines der &lt;b&gt;grünen Quadrate&lt;/b&gt; an seinen Ecken, um seine Größe zu ändern.&lt;/li&gt;&lt;li&gt;Klicken Sie auf das &lt;b&gt;rote Quadrat&lt;/b&gt; mit dem Kreuz in der Mitte, wenn das Rechteck stimmt.&lt;/li&gt;&lt;li&gt;Drücken Sie &lt;b&gt;Esc&lt;/b&gt;, um das Rechteck so zu behalten, wie es angezeigt wird.&lt;/li&gt;&lt;/ul&gt;Die Aufnahme erfasst dann nur, was innerhalb des Rechtecks liegt.</translation>
    </message>
    <message id="IDD_HOW_TO_DONT_SHOW">
        <source>&amp;Don't show this again</source>
        <translation>&amp;Nicht mehr anzeigen</translation>
    </message>
    <message id="IDD_SELECTION_RANGE">
        <source>Selection range</source>
        <translation>Auswahlbereich</translation>
    </message>
    <message id="IDD_SELECTION_START">
        <source>Start of selection</source>
        <translation>Anfang der Auswahl</translation>
    </message>
    <message id="IDD_SELECTION_END">
        <source>End of selection</source>
        <translation>Ende der Auswahl</translation>
    </message>
    <message id="IDD_NO_VIDEO">
        <source>No Video</source>
        <translation>Kein Video</translation>
    </message>
    <message id="IDD_APP_DESCRIPTION">
        <source>Records the screen, trims the recording and saves it as an animated GIF or WebP image.</source>
        <translation>Nimmt den Bildschirm auf, kürzt die Aufnahme und speichert sie als animiertes GIF- oder WebP-Bild.</translation>
    </message>
    <message id="IDD_CLI_TEXT_KEYS">
        <source>Show the interface text keys instead of the texts.</source>
        <translation>Die Textschlüssel der Oberfläche statt der Texte anzeigen.</translation>
    </message>
    <message id="IDD_CLI_SCREEN_SOURCE">
        <source>Record through NAME: x11, portal or none (default: what the desktop offers; also VANTELO_SCREEN_SOURCE).</source>
        <translation>Über NAME aufnehmen: x11, portal oder none (Standard: was der Desktop anbietet; auch VANTELO_SCREEN_SOURCE).</translation>
    </message>
    <message id="IDD_CLI_RECORD">
        <source>Start or resume recording in the running Vantelo.</source>
        <translation>Die Aufnahme im laufenden Vantelo starten oder fortsetzen.</translation>
    </message>
    <message id="IDD_CLI_PAUSE">
        <source>Pause the running Vantelo's recording.</source>
        <translation>Die Aufnahme des laufenden Vantelo anhalten.</translation>
    </message>
    <message id="IDD_CLI_STOP">
        <source>Stop the running Vantelo's recording; its window comes back.</source>
        <translation>Die Aufnahme des laufenden Vantelo beenden; sein Fenster kehrt zurück.</translation>
    </message>
    <message id="IDD_ABOUT_VERSION">
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message id="IDD_ABOUT_LICENCE">
        <source>Vantelo is free software: you may share and change it under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Vantelo ist freie Software: Sie dürfen es unter der GNU General Public License, Version 3 oder jeder späteren Version (GPL-3.0-or-later), weitergeben und verändern. Es wird ohne jede Gewährleistung geliefert.</translation>
    </message>
    <message id="IDD_ABOUT_LIBRARIES">
        <source>Built on these libraries:</source>
        <translation>Aufgebaut auf diesen Bibliotheken:</translation>
    </message>
    <message id="IDD_ABOUT_AS_BUILT_BY_DEBIAN">
        <source>%1 as built by Debian</source>
        <translation>%1, wie von Debian gebaut</translation>
    </message>
    <message id="IDD_KEYBOARD_SHORTCUTS">
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message id="IDD_SHORTCUT_ANYWHERE">
        <source>%1 (anywhere on the desktop)</source>
        <translation>%1 (überall auf dem Desktop)</translation>
    </message>
    <message id="IDD_SHORTCUT_PLAY_PAUSE">
        <source>Play or pause the selection (Cut tab)</source>
        <translation>Auswahl abspielen oder anhalten (Tab Schneiden)</translation>
    </message>
    <message id="IDD_LINK_NOT_OPENED">
        <source>The page “%1” could not be opened: the desktop has no web browser for it. Copy the address into a browser.</source>
        <translation>Die Seite „%1“ konnte nicht geöffnet werden: Der Desktop hat keinen Webbrowser dafür. Kopieren Sie die Adresse in einen Browser.</translation>
    </message>
    <message id="IDD_FOLDER_NOT_OPENED">
        <source>The folder “%1” could not be opened: the desktop has no file manager for it.</source>
        <translation>Der Ordner „%1“ konnte nicht geöffnet werden: Der Desktop hat keinen Dateimanager dafür.</translation>
    </message>
    <message id="IDD_SHORTCUT_COMMAND">
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message id="IDD_SHORTCUT_KEYS">
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message id="IDD_STARTUP_FOLDER_FAILED">
        <source>Error #%1. Application will exit.</source>
        <translation>Fehler #%1. Die Anwendung wird beendet.</translation>
    </message>
    <message id="IDD_TRIM_PAUSED">
        <source>Paused at frame %1 · %2</source>
        <translation>Pausiert bei Bild %1 · %2</translation>
    </message>
    <message id="IDD_FILMSTRIP">
        <source>Filmstrip</source>
        <translation>Filmstreifen</translation>
    </message>
    <message id="IDD_FILMSTRIP_SMALLER">
        <source>Smaller thumbnails</source>
        <translation>Kleinere Vorschaubilder</translation>
    </message>
    <message id="IDD_FILMSTRIP_LARGER">
        <source>Larger thumbnails</source>
        <translation>Größere Vorschaubilder</translation>
    </message>
    <message id="IDD_CROP">
        <source>Crop…</source>
        <translation>Zuschneiden…</translation>
    </message>
    <message id="IDD_REMOVE_CROP">
        <source>Remove Crop</source>
        <translation>Zuschnitt entfernen</translation>
    </message>
    <message id="IDD_CROP_HINT">
        <source>Drag on the picture to choose the part every export keeps; drag its corners to resize it. Return applies, Esc cancels.</source>
        <translation>Ziehen Sie auf dem Bild den Teil auf, den jeder Export behält; ziehen Sie an seinen Ecken, um seine Größe zu ändern. Return übernimmt, Esc bricht ab.</translation>
    </message>
    <message id="IDD_CROP_ASPECT">
        <source>Shape:</source>
        <translation>Form:</translation>
    </message>
    <message id="IDD_CROP_FREE">
        <source>Free</source>
        <translation>Frei</translation>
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
        <translation>Übernehmen</translation>
    </message>
    <message id="IDD_SCREEN_X11_NOT_IN_WAYLAND">
        <source>This Wayland session offers no X11 access (XWayland), so Vantelo cannot see the screen through X11.</source>
        <translation>Diese Wayland-Sitzung bietet keinen X11-Zugang (XWayland), daher kann Vantelo den Bildschirm über X11 nicht sehen.</translation>
    </message>
    <message id="IDD_SCREEN_X11_NOT_CONNECTED">
        <source>Vantelo cannot connect to the X server (DISPLAY “%1”), so it cannot see the screen.</source>
        <translation>Vantelo kann keine Verbindung zum X-Server herstellen (DISPLAY „%1“) und sieht daher den Bildschirm nicht.</translation>
    </message>
    <message id="IDD_SCREEN_X11_DEPTH">
        <source>The X server's screen has a colour depth Vantelo cannot record (it needs 24 or 32 bits a pixel).</source>
        <translation>Der Bildschirm des X-Servers hat eine Farbtiefe, die Vantelo nicht aufnehmen kann (nötig sind 24 oder 32 Bit pro Pixel).</translation>
    </message>
    <message id="IDD_SCREEN_X11_XWAYLAND">
        <source>This is a Wayland session: through XWayland Vantelo sees only X11 windows, not the desktop. To record the screen, log in to an X11 session.</source>
        <translation>Dies ist eine Wayland-Sitzung: Über XWayland sieht Vantelo nur X11-Fenster, nicht den Desktop. Um den Bildschirm aufzunehmen, melden Sie sich in einer X11-Sitzung an.</translation>
    </message>
    <message id="IDD_SCREEN_X11_LOST">
        <source>The connection to the X server was lost, so Vantelo can no longer see the screen.</source>
        <translation>Die Verbindung zum X-Server ist abgebrochen, daher sieht Vantelo den Bildschirm nicht mehr.</translation>
    </message>
    <message id="IDD_SCREEN_SOURCE_OFF">
        <source>Screen capture is turned off (screen source “none” was asked for).</source>
        <translation>Die Bildschirmaufnahme ist ausgeschaltet (die Bildschirmquelle „none“ wurde verlangt).</translation>
    </message>
    <message id="IDD_SCREEN_SOURCE_UNKNOWN">
        <source>There is no screen source called “%1”; the known ones are x11, portal and none.</source>
        <translation>Es gibt keine Bildschirmquelle namens „%1“; bekannt sind x11, portal und none.</translation>
    </message>
    <message id="IDD_SCREEN_NO_DESKTOP">
        <source>Vantelo finds no desktop whose screen it can record.</source>
        <translation>Vantelo findet keinen Desktop, dessen Bildschirm es aufnehmen kann.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_DECLINED">
        <source>The screen was not shared: the desktop's sharing dialog was declined or closed. Vantelo cannot record until it may share the screen.</source>
        <translation>Der Bildschirm wurde nicht freigegeben: Der Freigabedialog des Desktops wurde abgelehnt oder geschlossen. Vantelo kann erst aufnehmen, wenn es den Bildschirm teilen darf.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_SESSION_FAILED">
        <source>The desktop could not open a screen-sharing session, so Vantelo cannot record the screen.</source>
        <translation>Der Desktop konnte keine Bildschirmfreigabe-Sitzung öffnen, daher kann Vantelo den Bildschirm nicht aufnehmen.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_CHOOSE_FAILED">
        <source>The desktop could not choose the screen, so Vantelo cannot record the screen.</source>
        <translation>Der Desktop konnte den Bildschirm nicht auswählen, daher kann Vantelo den Bildschirm nicht aufnehmen.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_START_FAILED">
        <source>The desktop could not start sharing the screen, so Vantelo cannot record the screen.</source>
        <translation>Der Desktop konnte die Bildschirmfreigabe nicht starten, daher kann Vantelo den Bildschirm nicht aufnehmen.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_STREAM_FAILED">
        <source>The desktop could not open the screen's video stream, so Vantelo cannot record the screen.</source>
        <translation>Der Desktop konnte den Videostrom des Bildschirms nicht öffnen, daher kann Vantelo den Bildschirm nicht aufnehmen.</translation>
    </message>
    <message id="IDD_SCREEN_NO_PORTAL">
        <source>This desktop offers no screen-sharing portal (xdg-desktop-portal with ScreenCast), so Vantelo cannot record the screen. Install the portal of your desktop and log in again.</source>
        <translation>Dieser Desktop bietet kein Portal zur Bildschirmfreigabe (xdg-desktop-portal mit ScreenCast), daher kann Vantelo den Bildschirm nicht aufnehmen. Installieren Sie das Portal Ihres Desktops und melden Sie sich neu an.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_ENDED">
        <source>Screen sharing was stopped from the desktop, so Vantelo can no longer record the screen.</source>
        <translation>Die Bildschirmfreigabe wurde vom Desktop beendet, daher kann Vantelo den Bildschirm nicht mehr aufnehmen.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_WAITING">
        <source>Waiting for the desktop to share the screen.</source>
        <translation>Warten, bis der Desktop den Bildschirm freigibt.</translation>
    </message>
    <message id="IDD_SCREEN_PIPEWIRE_FAILED">
        <source>Vantelo could not receive the shared screen from PipeWire.</source>
        <translation>Vantelo konnte den freigegebenen Bildschirm nicht von PipeWire empfangen.</translation>
    </message>
    <message id="IDD_SCREEN_REASON_SYSTEM_MESSAGE">
        <source>%1 The desktop says: “%2”</source>
        <translation>%1 Der Desktop meldet: „%2“</translation>
    </message>
    <message id="IDD_FILE_TYPE_FOLDER">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="IDD_CLI_HELP">
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message id="IDD_CLI_HELP_ALL">
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe einschließlich der Qt-eigenen Optionen an.</translation>
    </message>
    <message id="IDD_CLI_NOT_RUNNING">
        <source>not running; %1 needs a running Vantelo.</source>
        <translation>läuft nicht; %1 braucht ein laufendes Vantelo.</translation>
    </message>
    <message id="IDD_CLI_LOCK_FAILED">
        <source>cannot take the one-instance lock: %1</source>
        <translation>die Sperre für die einzige Instanz kann nicht gesetzt werden: %1</translation>
    </message>
    <message id="IDD_CLI_NOT_REACHED">
        <source>the running Vantelo could not be reached (%1). It holds %2; is XDG_RUNTIME_DIR the same as its own?</source>
        <translation>das laufende Vantelo war nicht erreichbar (%1). Es hält %2; ist XDG_RUNTIME_DIR dasselbe wie seines?</translation>
    </message>
    <message id="IDD_EDIT_UNDO">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="IDD_EDIT_REDO">
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="IDD_EDIT_DELETE_FRAMES">
        <source>Delete Frames</source>
        <translation>Bilder löschen</translation>
    </message>
    <message id="IDD_EDIT_DUPLICATE">
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message id="IDD_EDIT_REVERSE">
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message id="IDD_EDIT_BOUNCE">
        <source>Bounce</source>
        <translation>Hin und zurück</translation>
    </message>
    <message id="IDD_EDIT_SPEED">
        <source>Speed…</source>
        <translation>Tempo…</translation>
    </message>
    <message id="IDD_EDIT_FRAME_DURATION">
        <source>Frame Duration…</source>
        <translation>Bilddauer…</translation>
    </message>
    <message id="IDD_EDIT_REMOVE_DUPLICATES">
        <source>Remove Duplicates…</source>
        <translation>Doppelte entfernen…</translation>
    </message>
    <message id="IDD_EDIT_TRIM_STILL_ENDS">
        <source>Trim Still Ends</source>
        <translation>Stillstand an den Enden kürzen</translation>
    </message>
    <message id="IDD_EDIT_UNDO_NAMED">
        <source>Undo %1</source>
        <translation>%1 rückgängig machen</translation>
    </message>
    <message id="IDD_EDIT_REDO_NAMED">
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
    <message id="IDD_EDIT_SPEED_PROMPT">
        <source>The selected frames play this many times as fast:</source>
        <translation>Die ausgewählten Bilder laufen so viel Mal so schnell:</translation>
    </message>
    <message id="IDD_EDIT_DURATION_PROMPT">
        <source>Each selected frame shows for:</source>
        <translation>Jedes ausgewählte Bild wird so lange gezeigt:</translation>
    </message>
    <message id="IDD_EDIT_DUPLICATES_PROMPT">
        <source>Drop the frames that differ from the frame kept before them by at most this share of their pixels (0 % drops only identical frames):</source>
        <translation>Bilder entfernen, die sich vom zuletzt behaltenen Bild um höchstens diesen Anteil ihrer Pixel unterscheiden (0 % entfernt nur gleiche Bilder):</translation>
    </message>
    <message id="IDD_EDIT_COMPARING_FRAMES">
        <source>Comparing frames…</source>
        <translation>Bilder werden verglichen…</translation>
    </message>
    <message id="IDD_MP4_VIDEOS">
        <source>MP4 videos</source>
        <translation>MP4-Videos</translation>
    </message>
    <message id="IDD_SAVE_MP4_TITLE">
        <source>Select a folder to save the MP4 video</source>
        <translation>Ordner zum Speichern des MP4-Videos wählen</translation>
    </message>
    <message id="IDD_MP4_SAVED_OK">
        <source>The MP4 video was saved as “%1”.</source>
        <translation>Das MP4-Video wurde als „%1“ gespeichert.</translation>
    </message>
    <message id="IDD_MP4_EXPORT">
        <source>Export MP4</source>
        <translation>MP4 exportieren</translation>
    </message>
    <message id="IDD_WEBM_VIDEOS">
        <source>WebM videos</source>
        <translation>WebM-Videos</translation>
    </message>
    <message id="IDD_SAVE_WEBM_TITLE">
        <source>Select a folder to save the WebM video</source>
        <translation>Ordner zum Speichern des WebM-Videos wählen</translation>
    </message>
    <message id="IDD_WEBM_SAVED_OK">
        <source>The WebM video was saved as “%1”.</source>
        <translation>Das WebM-Video wurde als „%1“ gespeichert.</translation>
    </message>
    <message id="IDD_WEBM_EXPORT">
        <source>Export WebM</source>
        <translation>WebM exportieren</translation>
    </message>
    <message id="IDD_APNG_IMAGES">
        <source>APNG animations</source>
        <translation>APNG-Animationen</translation>
    </message>
    <message id="IDD_SAVE_APNG_TITLE">
        <source>Select a folder to save the APNG animation</source>
        <translation>Ordner zum Speichern der APNG-Animation wählen</translation>
    </message>
    <message id="IDD_APNG_SAVED_OK">
        <source>The APNG animation was saved as “%1”.</source>
        <translation>Die APNG-Animation wurde als „%1“ gespeichert.</translation>
    </message>
    <message id="IDD_APNG_EXPORT">
        <source>Export APNG</source>
        <translation>APNG exportieren</translation>
    </message>
    <message id="IDD_PROGRESS_VIDEO_FRAMES">
        <source>Encoding: %1 of %2 frames…</source>
        <translation>Kodieren: %1 von %2 Bildern …</translation>
    </message>
    <message id="IDD_VIDEO_ENCODER_MISSING">
        <source>This system’s libavcodec has no encoder for %1. Install one (for example the full libavcodec package) and export again.</source>
        <translation>Die libavcodec dieses Systems hat keinen Encoder für %1. Installieren Sie einen (zum Beispiel das vollständige libavcodec-Paket) und exportieren Sie erneut.</translation>
    </message>
    <message id="IDD_VIDEO_WRITE_FAILED">
        <source>The file cannot be written: %1</source>
        <translation>Die Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message id="IDD_VIDEO_ENCODE_FAILED">
        <source>The video cannot be encoded: %1</source>
        <translation>Das Video kann nicht kodiert werden: %1</translation>
    </message>
    <message id="IDD_FORMAT_GROUP">
        <source>Export as</source>
        <translation>Exportieren als</translation>
    </message>
    <message id="IDD_FORMAT">
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message id="IDD_FORMAT_EXPORT">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="IDD_FORMAT_GIF_NOTE">
        <source>Plays everywhere, up to 256 colours a frame. Its encoder and dithering are set above.</source>
        <translation>Läuft überall, bis zu 256 Farben je Bild. Encoder und Dithering stellen Sie oben ein.</translation>
    </message>
    <message id="IDD_FORMAT_WEBP_NOTE">
        <source>Full colour and smaller than a GIF; plays in browsers. Its loop count is set above.</source>
        <translation>Volle Farben und kleiner als ein GIF; läuft in Browsern. Die Wiederholungen stellen Sie oben ein.</translation>
    </message>
    <message id="IDD_FORMAT_MP4_NOTE">
        <source>H.264 video: the smallest file; plays in browsers and chat apps.</source>
        <translation>H.264-Video: die kleinste Datei; läuft in Browsern und Chat-Apps.</translation>
    </message>
    <message id="IDD_FORMAT_WEBM_NOTE">
        <source>VP9 or AV1 video for web pages.</source>
        <translation>VP9- oder AV1-Video für Webseiten.</translation>
    </message>
    <message id="IDD_FORMAT_APNG_NOTE">
        <source>Lossless full-colour animation; plays in browsers.</source>
        <translation>Verlustfreie Animation in vollen Farben; läuft in Browsern.</translation>
    </message>
    <message id="IDD_VIDEO_CODEC">
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY">
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY_HIGH">
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY_MEDIUM">
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY_SMALL">
        <source>Small file</source>
        <translation>Kleine Datei</translation>
    </message>
    <message id="IDD_VIDEO_HARDWARE">
        <source>Encode on the graphics card when it can</source>
        <translation>Auf der Grafikkarte kodieren, wenn möglich</translation>
    </message>
    <message id="IDD_WEBP_ENCODER">
        <source>Encoder:</source>
        <translation>Encoder:</translation>
    </message>
    <message id="IDD_WEBP_ENCODER_IMG2WEBP">
        <source>img2webp (default)</source>
        <translation>img2webp (Standard)</translation>
    </message>
    <message id="IDD_WEBP_ENCODER_BUILT_IN">
        <source>Built-in</source>
        <translation>Eingebaut</translation>
    </message>
    <message id="IDD_WEBP_ENCODER_BUILT_IN_TIP">
        <source>Faster on every core, lossless or lossy</source>
        <translation>Schneller auf allen Kernen, verlustfrei oder verlustbehaftet</translation>
    </message>
    <message id="IDD_WEBP_LOSSLESS">
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
    </message>
    <message id="IDD_WEBP_LOSSY">
        <source>Lossy</source>
        <translation>Verlustbehaftet</translation>
    </message>
    <message id="IDD_WEBP_QUALITY">
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message id="IDD_PROGRESS_WEBP_FRAMES">
        <source>Encoding the WebP: %1 of %2 frames…</source>
        <translation>WebP wird kodiert: %1 von %2 Bildern…</translation>
    </message>
    <message id="IDD_WEBP_WRITE_FAILED">
        <source>The WebP cannot be written: %1</source>
        <translation>Das WebP kann nicht geschrieben werden: %1</translation>
    </message>
    <message id="IDD_SIZE_ESTIMATE_TIP">
        <source>The file’s size as estimated from a sample of its frames, encoded with the chosen settings</source>
        <translation>Die Dateigröße, geschätzt aus einer Stichprobe der Bilder, kodiert mit den gewählten Einstellungen</translation>
    </message>
    <message id="IDD_SIZE_ESTIMATING">
        <source>Estimating…</source>
        <translation>Wird geschätzt…</translation>
    </message>
    <message id="IDD_SIZE_ESTIMATE">
        <source>About %1</source>
        <translation>Etwa %1</translation>
    </message>
    <message id="IDD_COPY_TO_CLIPBOARD">
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message id="IDD_CLIPBOARD_FAILED">
        <source>The file “%1” could not be read to put it on the clipboard.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden, um sie in die Zwischenablage zu legen.</translation>
    </message>
    <message id="IDD_FIT_UNDER">
        <source>Fit GIF Under…</source>
        <translation>GIF unter Größe einpassen…</translation>
    </message>
    <message id="IDD_FIT_UNDER_TITLE">
        <source>Fit GIF Under a Size</source>
        <translation>GIF unter eine Größe einpassen</translation>
    </message>
    <message id="IDD_FIT_UNDER_PROMPT">
        <source>Largest file size in MB:</source>
        <translation>Größte Dateigröße in MB:</translation>
    </message>
    <message id="IDD_PROGRESS_FIT_SEARCH">
        <source>Finding settings for a GIF under %1…</source>
        <translation>Einstellungen für ein GIF unter %1 werden gesucht…</translation>
    </message>
    <message id="IDD_FIT_UNDER_CHOSE">
        <source>Fitted under %1: quality %2, %3 × %4 pixels, %5 fps.</source>
        <translation>Unter %1 eingepasst: Qualität %2, %3 × %4 Pixel, %5 fps.</translation>
    </message>
    <message id="IDD_FIT_UNDER_IMPOSSIBLE">
        <source>No GIF of this selection fits under %1, even at the lowest quality, size and rate. Choose a larger size or a shorter selection.</source>
        <translation>Kein GIF dieser Auswahl passt unter %1, auch nicht mit der niedrigsten Qualität, Größe und Bildrate. Wählen Sie eine größere Dateigröße oder eine kürzere Auswahl.</translation>
    </message>
    <message id="IDD_GIF_QUALITY">
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message id="IDD_GIF_QUALITY_TIP">
        <source>100 keeps the picture as it is; lower values give a smaller file with a little less detail (built-in encoder only)</source>
        <translation>100 lässt das Bild, wie es ist; niedrigere Werte ergeben eine kleinere Datei mit etwas weniger Details (nur eingebauter Encoder)</translation>
    </message>
    <message id="IDD_GIF_COLOURS">
        <source>Colours:</source>
        <translation>Farben:</translation>
    </message>
    <message id="IDD_GIF_COLOURS_TIP">
        <source>The most colours a frame may use, 2 to 256 (built-in encoder only)</source>
        <translation>Höchstens so viele Farben darf ein Bild verwenden, 2 bis 256 (nur eingebauter Encoder)</translation>
    </message>
</context>
</TS>
