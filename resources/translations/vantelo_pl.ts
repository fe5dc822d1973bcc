<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Vantelo</name>
    <message id="IDD_OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDD_CANCEL">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="IDD_CLOSE">
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message id="IDD_ABOUT">
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message id="IDD_HELP">
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message id="IDD_QUIT">
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message id="IDD_APP_HOME_PAGE">
        <source>Vantelo Home Page</source>
        <translation>Strona internetowa programu Vantelo</translation>
    </message>
    <message id="IDD_COMPANY_PAGE">
        <source>Company Home Page</source>
        <translation>Strona internetowa twórców</translation>
    </message>
    <message id="IDD_PRIVACY_POLICY">
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message id="IDD_SUBMIT_TICKET">
        <source>Report a Problem</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message id="IDD_RECORD">
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message id="IDD_PAUSE">
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message id="IDD_STOP">
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message id="IDD_CUT">
        <source>Cut</source>
        <translation>Przytnij</translation>
    </message>
    <message id="IDD_SAVE">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="IDD_FULL_SCREEN">
        <source>Full Screen</source>
        <translation>Cały ekran</translation>
    </message>
    <message id="IDD_REGION">
        <source>Region</source>
        <translation>Obszar</translation>
    </message>
    <message id="IDD_FPS">
        <source>Frames per second</source>
        <translation>Klatki na sekundę</translation>
    </message>
    <message id="IDD_INSTRUCTIONS">
        <source>Drag the red handles to choose the first and the last frame, then press Play to watch the selection.</source>
        <translation>Przeciągnij czerwone uchwyty, aby wybrać pierwszą i ostatnią klatkę, a potem naciśnij Odtwórz, aby obejrzeć zaznaczenie.</translation>
    </message>
    <message id="IDD_RESOLUTION_EQUAL">
        <source>Original size</source>
        <translation>Rozmiar oryginalny</translation>
    </message>
    <message id="IDD_RESOLUTION_CUSTOM">
        <source>Custom size</source>
        <translation>Rozmiar własny</translation>
    </message>
    <message id="IDD_WIDTH">
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message id="IDD_HEIGHT">
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message id="IDD_KEEP_ASPECT_RATIO">
        <source>Keep aspect ratio</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message id="IDD_FPS_EQUAL">
        <source>Original frame rate</source>
        <translation>Oryginalna liczba klatek</translation>
    </message>
    <message id="IDD_FORCE_FPS">
        <source>Custom frame rate</source>
        <translation>Własna liczba klatek</translation>
    </message>
    <message id="IDD_NOTE">
        <source>A higher frame rate gives smoother motion and a larger file.</source>
        <translation>Więcej klatek na sekundę daje płynniejszy ruch i większy plik.</translation>
    </message>
    <message id="IDD_GENERATE_GIF">
        <source>Export GIF</source>
        <translation>Eksportuj GIF</translation>
    </message>
    <message id="IDD_LOW_FRAME_NUMBER">
        <source>Select at least three frames to export.</source>
        <translation>Zaznacz co najmniej trzy klatki do eksportu.</translation>
    </message>
    <message id="IDD_INVALID_DIMENSION">
        <source>The width and the height must be whole numbers other than 0.</source>
        <translation>Szerokość i wysokość muszą być liczbami całkowitymi różnymi od 0.</translation>
    </message>
    <message id="IDD_GIF_SAVED_OK">
        <source>The GIF image was saved.</source>
        <translation>Obraz GIF został zapisany.</translation>
    </message>
    <message id="IDD_PLAY">
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message id="IDD_TOOL_MISSING">
        <source>The encoder “%1” could not be started. Check that it is installed.</source>
        <translation>Nie udało się uruchomić kodera „%1”. Sprawdź, czy jest zainstalowany.</translation>
    </message>
    <message id="IDD_TOOL_FAILED">
        <source>The encoder “%1” stopped with an error (%2). No image was made.</source>
        <translation>Koder „%1” zatrzymał się z błędem (%2). Nie powstał żaden obraz.</translation>
    </message>
    <message id="IDD_NO_OUTPUT">
        <source>The encoder “%1” ended without making an image.</source>
        <translation>Koder „%1” zakończył pracę, nie tworząc obrazu.</translation>
    </message>
    <message id="IDD_MOVE_FAILED">
        <source>The image could not be saved as “%1”: %2.</source>
        <translation>Nie udało się zapisać obrazu jako „%1”: %2.</translation>
    </message>
    <message id="IDD_FRAMES_NOT_WRITTEN">
        <source>%1 of %2 frames could not be written to “%3”. The disk may be full. The Cut tab shows the recording, but only the written frames can be exported.</source>
        <translation>Nie udało się zapisać %1 z %2 klatek w „%3”. Dysk może być pełny. Karta Przytnij pokazuje nagranie, ale wyeksportować można tylko zapisane klatki.</translation>
    </message>
    <message id="IDD_FOLDER_NOT_USABLE">
        <source>The working folder “%1” cannot be used: something other than a folder is at its place. Move it away and export again.</source>
        <translation>Nie można użyć folderu roboczego „%1”: na jego miejscu jest coś, co nie jest folderem. Przenieś to w inne miejsce i wyeksportuj ponownie.</translation>
    </message>
    <message id="IDD_INVALID_LOOP_COUNT">
        <source>The loop count must be a whole number from 0 to 65535 (0 loops forever).</source>
        <translation>Liczba powtórzeń musi być liczbą całkowitą od 0 do 65535 (0 powtarza bez końca).</translation>
    </message>
    <message id="IDD_PROGRESS_WORKING">
        <source>Working, please wait…</source>
        <translation>Trwa praca, proszę czekać…</translation>
    </message>
    <message id="IDD_PROGRESS_CANCEL">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="IDD_PROGRESS_PALETTE">
        <source>Choosing the colours of the GIF…</source>
        <translation>Dobieranie kolorów GIF-a…</translation>
    </message>
    <message id="IDD_PROGRESS_ENCODING_GIF">
        <source>Encoding the GIF…</source>
        <translation>Kodowanie GIF-a…</translation>
    </message>
    <message id="IDD_PROGRESS_ENCODING_WEBP">
        <source>Encoding the WebP image (%1 frames)…</source>
        <translation>Kodowanie obrazu WebP (klatki: %1)…</translation>
    </message>
    <message id="IDD_TOOL_NOT_FOUND">
        <source>The encoder “%1” was not found. Check that it is installed.</source>
        <translation>Nie znaleziono kodera „%1”. Sprawdź, czy jest zainstalowany.</translation>
    </message>
    <message id="IDD_TOOL_NOT_EXECUTABLE">
        <source>The encoder “%1” cannot be run: the file in its place is not an executable program.</source>
        <translation>Nie można uruchomić kodera „%1”: plik na jego miejscu nie jest programem wykonywalnym.</translation>
    </message>
    <message id="IDD_TOOL_ARGUMENTS_TOO_LONG">
        <source>The encoder “%1” could not be started: the list of frames is too long for the system. Select fewer frames and export again.</source>
        <translation>Nie udało się uruchomić kodera „%1”: lista klatek jest za długa dla systemu. Zaznacz mniej klatek i wyeksportuj ponownie.</translation>
    </message>
    <message id="IDD_TOOL_NOT_STARTED">
        <source>The encoder “%1” could not be started: %2.</source>
        <translation>Nie udało się uruchomić kodera „%1”: %2.</translation>
    </message>
    <message id="IDD_FRAMES_LEFT_OUT">
        <source>%1 of the %2 selected frames were left out because they are missing, unreadable or of another size.</source>
        <translation>Pominięto %1 z %2 zaznaczonych klatek, ponieważ ich brakuje, są nieczytelne lub mają inny rozmiar.</translation>
    </message>
    <message id="IDD_ABOUT_TEXT">
        <source>Records the screen, trims the recording and saves it as an animated GIF or WebP image.

%1</source>
        <translation>Nagrywa ekran, przycina nagranie i zapisuje je jako animowany obraz GIF lub WebP.

%1</translation>
    </message>
    <message id="IDD_WEBP_GROUP">
        <source>Animated WebP image</source>
        <translation>Animowany obraz WebP</translation>
    </message>
    <message id="IDD_WEBP_LOOPS">
        <source>Loops (0 = forever):</source>
        <translation>Powtórzenia (0 = bez końca):</translation>
    </message>
    <message id="IDD_WEBP_EXPORT">
        <source>Export WebP</source>
        <translation>Eksportuj WebP</translation>
    </message>
    <message id="IDD_WEBP_SAVED_OK">
        <source>The WebP image was saved as “%1”.</source>
        <translation>Obraz WebP został zapisany jako „%1”.</translation>
    </message>
    <message id="IDD_GIF_SAVED_AS">
        <source>The GIF image was saved as “%1”.</source>
        <translation>Obraz GIF został zapisany jako „%1”.</translation>
    </message>
    <message id="IDD_GIF_ENCODER">
        <source>Encoder:</source>
        <translation>Koder:</translation>
    </message>
    <message id="IDD_GIF_ENCODER_FFMPEG">
        <source>ffmpeg (three runs)</source>
        <translation>ffmpeg (trzy przebiegi)</translation>
    </message>
    <message id="IDD_GIF_ENCODER_BUILT_IN">
        <source>Built-in</source>
        <translation>Wbudowany</translation>
    </message>
    <message id="IDD_GIF_ENCODER_BUILT_IN_TIP">
        <source>Sharper, smaller, faster</source>
        <translation>Ostrzejszy, mniejszy, szybszy</translation>
    </message>
    <message id="IDD_GIF_DITHER">
        <source>Dither</source>
        <translation>Dithering</translation>
    </message>
    <message id="IDD_GIF_DITHER_TIP">
        <source>Mixes palette colours so that gradients and photos do not show bands (built-in encoder only)</source>
        <translation>Miesza kolory palety, aby na przejściach tonalnych i zdjęciach nie było pasów (tylko koder wbudowany)</translation>
    </message>
    <message id="IDD_GIF_FRAME_UNREADABLE">
        <source>Frame %1 of the selection cannot be read.</source>
        <translation>Nie można odczytać klatki %1 zaznaczenia.</translation>
    </message>
    <message id="IDD_GIF_WRITE_FAILED">
        <source>The GIF cannot be written: %1</source>
        <translation>Nie można zapisać GIF-a: %1</translation>
    </message>
    <message id="IDD_JOURNAL_NOT_CREATED">
        <source>This recording cannot be kept on the disk (%1). It is held in memory only and ends when its memory budget is reached.</source>
        <translation>Tego nagrania nie można przechowywać na dysku (%1). Jest trzymane tylko w pamięci i kończy się po osiągnięciu limitu pamięci.</translation>
    </message>
    <message id="IDD_JOURNAL_STOPPED">
        <source>The recording can no longer be kept on the disk (%1). Nothing captured so far is lost; the recording goes on in memory and ends when its memory budget is reached.</source>
        <translation>Nagrania nie można już przechowywać na dysku (%1). Nic z dotąd przechwyconego nie ginie; nagrywanie trwa w pamięci i kończy się po osiągnięciu limitu pamięci.</translation>
    </message>
    <message id="IDD_DISK_SPACE_LOW">
        <source>The recording was stopped: less than %1 MiB is free on the disk that keeps it.</source>
        <translation>Nagrywanie zatrzymano: na dysku, który je przechowuje, zostało mniej niż %1 MiB wolnego miejsca.</translation>
    </message>
    <message id="IDD_RECOVER_QUESTION">
        <source>Recover the unfinished recording?</source>
        <translation>Odzyskać niedokończone nagranie?</translation>
    </message>
    <message id="IDD_RECOVER_DETAILS">
        <source>A recording started %1 was not finished: %2 frames, %3 seconds. Recover it to trim and save it, or discard it.</source>
        <translation>Nagranie rozpoczęte %1 nie zostało dokończone: klatki: %2, sekundy: %3. Odzyskaj je, aby je przyciąć i zapisać, albo je odrzuć.</translation>
    </message>
    <message id="IDD_RECOVER">
        <source>Recover</source>
        <translation>Odzyskaj</translation>
    </message>
    <message id="IDD_DISCARD">
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message id="IDD_JOURNAL_UNREADABLE">
        <source>An unfinished recording cannot be read (%1). It was set aside as %2.</source>
        <translation>Nie można odczytać niedokończonego nagrania (%1). Odłożono je jako %2.</translation>
    </message>
    <message id="IDD_FRAMES_DAMAGED">
        <source>%1 of %2 frames of the recording are damaged and cannot be read: they were left out. The other frames were saved to “%3”.</source>
        <translation>%1 z %2 klatek nagrania jest uszkodzonych i nie da się ich odczytać: pominięto je. Pozostałe klatki zapisano w „%3”.</translation>
    </message>
    <message id="IDD_PROGRESS_GIF_FRAMES">
        <source>Encoding the GIF: %1 of %2 frames…</source>
        <translation>Kodowanie GIF-a: klatka %1 z %2…</translation>
    </message>
    <message id="IDD_PROGRESS_WEBP_SCALING">
        <source>Scaling the frames for the WebP: %1 of %2…</source>
        <translation>Skalowanie klatek dla WebP: %1 z %2…</translation>
    </message>
    <message id="IDD_GIF_RATE_CAPPED">
        <source>The GIF plays at %1 fps, the most viewers show: frames are left out evenly.</source>
        <translation>GIF odtwarza się z prędkością %1 kl./s, największą, jaką pokazują przeglądarki: klatki są pomijane równomiernie.</translation>
    </message>
    <message id="IDD_RATE_OF_RECORDING">
        <source>Plays at %1 fps, the recording’s own rate: no frame is shown twice.</source>
        <translation>Odtwarza się z prędkością %1 kl./s, własną prędkością nagrania: żadna klatka nie jest pokazywana dwa razy.</translation>
    </message>
    <message id="IDD_WEBP_SCALE_FAILED">
        <source>The frames for the WebP cannot be written to “%1”. The disk may be full.</source>
        <translation>Nie można zapisać klatek dla WebP w „%1”. Dysk może być pełny.</translation>
    </message>
    <message id="IDD_SHARE_ASK_AGAIN">
        <source>Share the Screen Again…</source>
        <translation>Udostępnij ekran ponownie…</translation>
    </message>
    <message id="IDD_SHARE_ENDED_RECORDING">
        <source>The recording was stopped and every frame so far was kept. %1</source>
        <translation>Nagrywanie zatrzymano, a wszystkie dotychczasowe klatki zachowano. %1</translation>
    </message>
    <message id="IDD_TRAY_RECORD">
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message id="IDD_TRAY_PAUSE">
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message id="IDD_TRAY_STOP">
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message id="IDD_TRAY_SHOW">
        <source>Show Vantelo</source>
        <translation>Pokaż Vantelo</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_SAVING">
        <source>The last recording's frames are still being written. Record again once they are written.</source>
        <translation>Klatki ostatniego nagrania są jeszcze zapisywane. Nagrywaj ponownie, gdy zostaną zapisane.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_EXPORTING">
        <source>An export is running. Record again once it has ended.</source>
        <translation>Trwa eksport. Nagrywaj ponownie, gdy się zakończy.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_RECORDING">
        <source>A recording is already running.</source>
        <translation>Nagrywanie już trwa.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_DIALOG">
        <source>Vantelo's window is waiting for an answer. Answer it, then record.</source>
        <translation>Okno Vantelo czeka na odpowiedź. Odpowiedz, a potem nagrywaj.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_SOURCE">
        <source>The screen cannot be recorded now.</source>
        <translation>Teraz nie można nagrywać ekranu.</translation>
    </message>
    <message id="IDD_REMOTE_NOT_RECORDING">
        <source>Vantelo is not recording.</source>
        <translation>Vantelo nie nagrywa.</translation>
    </message>
    <message id="IDD_TRIM_SELECTION">
        <source>Frames %1–%2 (%3 to %4) · %5 frames · %6 s</source>
        <translation>Klatki %1–%2 (%3 do %4) · klatki: %5 · %6 s</translation>
    </message>
    <message id="IDD_TRIM_NO_FRAME">
        <source>No frame selected</source>
        <translation>Nie zaznaczono klatek</translation>
    </message>
    <message id="IDD_TRIM_PLAYING">
        <source>Playing frame %1 · %2</source>
        <translation>Odtwarzanie klatki %1 · %2</translation>
    </message>
    <message id="IDD_FEEDBACK_TIME_FRAMES">
        <source>%1 · %2 frames</source>
        <translation>%1 · klatki: %2</translation>
    </message>
    <message id="IDD_FEEDBACK_RECORDING">
        <source>Recording %1</source>
        <translation>Nagrywanie %1</translation>
    </message>
    <message id="IDD_FEEDBACK_PAUSED">
        <source>Paused at %1</source>
        <translation>Wstrzymano w %1</translation>
    </message>
    <message id="IDD_FEEDBACK_FULL_SCREEN">
        <source>Full screen</source>
        <translation>Cały ekran</translation>
    </message>
    <message id="IDD_FEEDBACK_REGION">
        <source>Region %1 × %2</source>
        <translation>Obszar %1 × %2</translation>
    </message>
    <message id="IDD_FEEDBACK_IDLE">
        <source>%1 · %2 fps</source>
        <translation>%1 · %2 kl./s</translation>
    </message>
    <message id="IDD_QUIT_UNEXPORTED_TITLE">
        <source>Quit without exporting the recording?</source>
        <translation>Zakończyć bez eksportu nagrania?</translation>
    </message>
    <message id="IDD_QUIT_UNEXPORTED">
        <source>The recording has not been saved as an image. If you quit now, it is lost: the next time Vantelo starts, it deletes the frames and does not offer the recording back.</source>
        <translation>Nagranie nie zostało zapisane jako obraz. Jeśli zakończysz teraz, przepadnie: przy następnym uruchomieniu Vantelo usunie klatki i nie zaproponuje odzyskania nagrania.</translation>
    </message>
    <message id="IDD_GIF_IMAGES">
        <source>GIF images</source>
        <translation>Obrazy GIF</translation>
    </message>
    <message id="IDD_WEBP_IMAGES">
        <source>WebP images</source>
        <translation>Obrazy WebP</translation>
    </message>
    <message id="IDD_REPLACE_QUESTION">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>„%1” już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message id="IDD_REPLACE">
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message id="IDD_OPEN_FOLDER">
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message id="IDD_START_DELAY">
        <source>Start Delay</source>
        <translation>Opóźnienie startu</translation>
    </message>
    <message id="IDD_START_DELAY_NONE">
        <source>No Delay</source>
        <translation>Bez opóźnienia</translation>
    </message>
    <message id="IDD_START_DELAY_SECONDS">
        <source>%1 Seconds</source>
        <translation>Sekundy: %1</translation>
    </message>
    <message id="IDD_FEEDBACK_COUNTDOWN">
        <source>Recording starts in %1 s (Record again to cancel)</source>
        <translation>Nagrywanie zacznie się za %1 s (Nagrywaj ponownie, aby anulować)</translation>
    </message>
    <message id="IDD_MEMORY_BUDGET_REACHED">
        <source>The recording stopped: it reached its memory limit of %1 MiB. All %2 frames recorded until then are kept.</source>
        <translation>Nagrywanie zatrzymało się: osiągnęło limit pamięci %1 MiB. Wszystkie nagrane do tej pory klatki (%2) zachowano.</translation>
    </message>
    <message id="IDD_EMPTY_REGION">
        <source>The region has no width or no height, so there is nothing to record. Choose a larger region, then record.</source>
        <translation>Obszar nie ma szerokości lub wysokości, więc nie ma czego nagrywać. Wybierz większy obszar, a potem nagrywaj.</translation>
    </message>
    <message id="IDD_TRY_AGAIN">
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message id="IDD_RECORDING_KEPT">
        <source>The connection to the display broke during the last recording. Its %1 frames were kept in “%2”.</source>
        <translation>Podczas ostatniego nagrania zerwało się połączenie z ekranem. Jego klatki (%1) zachowano w „%2”.</translation>
    </message>
    <message id="IDD_SHOW_POINTER">
        <source>Show Pointer</source>
        <translation>Pokaż wskaźnik</translation>
    </message>
    <message id="IDD_SHOW_POINTER_TIP">
        <source>Records the mouse pointer in the frames. Where the desktop shares the screen, this takes effect with the next share.</source>
        <translation>Nagrywa wskaźnik myszy w klatkach. Gdy pulpit udostępnia ekran, zmiana działa od następnego udostępnienia.</translation>
    </message>
    <message id="IDD_ERROR">
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message id="IDD_SUCCESS">
        <source>Success</source>
        <translation>Gotowe</translation>
    </message>
    <message id="IDD_SAVE_GIF_TITLE">
        <source>Select a folder to save the GIF image</source>
        <translation>Wybierz folder, w którym zapisać obraz GIF</translation>
    </message>
    <message id="IDD_SAVE_WEBP_TITLE">
        <source>Select a folder to save the WebP image</source>
        <translation>Wybierz folder, w którym zapisać obraz WebP</translation>
    </message>
    <message id="IDD_ABOUT_APP">
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message id="IDD_HELP_APP">
        <source>%1 Help</source>
        <translation>Pomoc programu %1</translation>
    </message>
    <message id="IDD_QUIT_APP">
        <source>Quit %1</source>
        <translation>Zakończ %1</translation>
    </message>
    <message id="IDD_HOW_TO_TITLE">
        <source>How to Select a Region</source>
        <translation>Jak wybrać obszar</translation>
    </message>
    <message id="IDD_HOW_TO_HEADING">
        <source>Select the part of the screen to record</source>
        <translation>Wybierz część ekranu do nagrania</translation>
    </message>
    <message id="IDD_HOW_TO_STEPS">
        <source>A blue rectangle appears in the middle of the screen.&lt;ul&gt;&lt;li&gt;Drag one of the &lt;b&gt;green squares&lt;/b&gt; at its corners to resize it.&lt;/li&gt;&lt;li&gt;Click the &lt;b&gt;red square&lt;/b&gt; with the cross in its middle when the rectangle is right.&lt;/li&gt;&lt;li&gt;Press &lt;b&gt;Esc&lt;/b&gt; to keep the rectangle as it is shown.&lt;/li&gt;&lt;/ul&gt;Recording then takes only what lies inside the rectangle.</source>
        <translation>Na środku ekranu pojawia się niebieski prostokąt.&lt;ul&gt;&lt;li&gt;Przeciągnij jeden z &lt;b&gt;zielonych kwadratów&lt;/b&gt; w jego rogach, aby zmienić jego rozmiar.&lt;/li&gt;&lt;li&gt;Kliknij &lt;b&gt;czerwony kwadrat&lt;/b&gt; z krzyżykiem pośrodku, gdy prostokąt jest właściwy.&lt;/li&gt;&lt;li&gt;Naciśnij &lt;b&gt;Esc&lt;/b&gt;, aby zachować prostokąt w takiej postaci, w jakiej jest widoczny.&lt;/li&gt;&lt;/ul&gt;Nagranie obejmie wtedy tylko to, co znajduje się wewnątrz prostokąta.</translation>
    </message>
    <message id="IDD_HOW_TO_DONT_SHOW">
        <source>&amp;Don't show this again</source>
        <translation>&amp;Nie pokazuj ponownie</translation>
    </message>
    <message id="IDD_SELECTION_RANGE">
        <source>Selection range</source>
        <translation>Zakres zaznaczenia</translation>
    </message>
    <message id="IDD_SELECTION_START">
        <source>Start of selection</source>
        <translation>Początek zaznaczenia</translation>
    </message>
    <message id="IDD_SELECTION_END">
        <source>End of selection</source>
        <translation>Koniec zaznaczenia</translation>
    </message>
    <message id="IDD_NO_VIDEO">
        <source>No Video</source>
        <translation>Brak wideo</translation>
    </message>
    <message id="IDD_APP_DESCRIPTION">
        <source>Records the screen, trims the recording and saves it as an animated GIF or WebP image.</source>
        <translation>Nagrywa ekran, przycina nagranie i zapisuje je jako animowany obraz GIF lub WebP.</translation>
    </message>
    <message id="IDD_CLI_TEXT_KEYS">
        <source>Show the interface text keys instead of the texts.</source>
        <translation>Pokazuj klucze tekstów interfejsu zamiast tekstów.</translation>
    </message>
    <message id="IDD_CLI_SCREEN_SOURCE">
        <source>Record through NAME: x11, portal or none (default: what the desktop offers; also VANTELO_SCREEN_SOURCE).</source>
        <translation>Nagrywaj przez NAME: x11, portal lub none (domyślnie: to, co oferuje pulpit; także VANTELO_SCREEN_SOURCE).</translation>
    </message>
    <message id="IDD_CLI_RECORD">
        <source>Start or resume recording in the running Vantelo.</source>
        <translation>Rozpocznij lub wznów nagrywanie w działającym Vantelo.</translation>
    </message>
    <message id="IDD_CLI_PAUSE">
        <source>Pause the running Vantelo's recording.</source>
        <translation>Wstrzymaj nagrywanie działającego Vantelo.</translation>
    </message>
    <message id="IDD_CLI_STOP">
        <source>Stop the running Vantelo's recording; its window comes back.</source>
        <translation>Zatrzymaj nagrywanie działającego Vantelo; jego okno wraca.</translation>
    </message>
    <message id="IDD_ABOUT_VERSION">
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message id="IDD_ABOUT_LICENCE">
        <source>Vantelo is free software: you may share and change it under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Vantelo jest wolnym oprogramowaniem: możesz je rozpowszechniać i zmieniać na warunkach Powszechnej Licencji Publicznej GNU, w wersji 3 lub dowolnej późniejszej (GPL-3.0-or-later). Jest dostarczane bez żadnej gwarancji.</translation>
    </message>
    <message id="IDD_ABOUT_LIBRARIES">
        <source>Built on these libraries:</source>
        <translation>Zbudowane na tych bibliotekach:</translation>
    </message>
    <message id="IDD_KEYBOARD_SHORTCUTS">
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message id="IDD_SHORTCUT_ANYWHERE">
        <source>%1 (anywhere on the desktop)</source>
        <translation>%1 (w dowolnym miejscu pulpitu)</translation>
    </message>
    <message id="IDD_SHORTCUT_PLAY_PAUSE">
        <source>Play or pause the selection (Cut tab)</source>
        <translation>Odtwórz lub wstrzymaj zaznaczenie (karta Przytnij)</translation>
    </message>
    <message id="IDD_LINK_NOT_OPENED">
        <source>The page “%1” could not be opened: the desktop has no web browser for it. Copy the address into a browser.</source>
        <translation>Nie udało się otworzyć strony „%1”: pulpit nie ma dla niej przeglądarki internetowej. Skopiuj adres do przeglądarki.</translation>
    </message>
    <message id="IDD_FOLDER_NOT_OPENED">
        <source>The folder “%1” could not be opened: the desktop has no file manager for it.</source>
        <translation>Nie udało się otworzyć folderu „%1”: pulpit nie ma dla niego menedżera plików.</translation>
    </message>
    <message id="IDD_SHORTCUT_COMMAND">
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message id="IDD_SHORTCUT_KEYS">
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message id="IDD_STARTUP_FOLDER_FAILED">
        <source>Error #%1. Application will exit.</source>
        <translation>Błąd #%1. Aplikacja zostanie zamknięta.</translation>
    </message>
    <message id="IDD_GIF_QUALITY">
        <source>Quality:</source>
        <translation>Jakość:</translation>
    </message>
    <message id="IDD_GIF_QUALITY_TIP">
        <source>100 keeps the picture as it is; lower values give a smaller file with a little less detail (built-in encoder only)</source>
        <translation>100 zachowuje obraz bez zmian; niższe wartości dają mniejszy plik z nieco mniejszą liczbą szczegółów (tylko wbudowany koder)</translation>
    </message>
    <message id="IDD_GIF_COLOURS">
        <source>Colours:</source>
        <translation>Kolory:</translation>
    </message>
    <message id="IDD_GIF_COLOURS_TIP">
        <source>The most colours a frame may use, 2 to 256 (built-in encoder only)</source>
        <translation>Największa liczba kolorów w klatce, od 2 do 256 (tylko wbudowany koder)</translation>
    </message>
</context>
</TS>
