<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Vantelo</name>
    <message id="IDD_OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDD_CANCEL">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="IDD_CLOSE">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="IDD_ABOUT">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="IDD_HELP">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="IDD_QUIT">
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message id="IDD_APP_HOME_PAGE">
        <source>Vantelo Home Page</source>
        <translation>Vantelo Home Page</translation>
    </message>
    <message id="IDD_COMPANY_PAGE">
        <source>Company Home Page</source>
        <translation>Company Home Page</translation>
    </message>
    <message id="IDD_PRIVACY_POLICY">
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message id="IDD_SUBMIT_TICKET">
        <source>Report a Problem</source>
        <translation>Report a Problem</translation>
    </message>
    <message id="IDD_RECORD">
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message id="IDD_PAUSE">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="IDD_STOP">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="IDD_CUT">
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message id="IDD_SAVE">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="IDD_FULL_SCREEN">
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message id="IDD_REGION">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="IDD_FPS">
        <source>Frames per second</source>
        <translation>Frames per second</translation>
    </message>
    <message id="IDD_INSTRUCTIONS">
        <source>Drag the red handles to choose the first and the last frame, then press Play to watch the selection.</source>
        <translation>Drag the red handles to choose the first and the last frame, then press Play to watch the selection.</translation>
    </message>
    <message id="IDD_RESOLUTION_EQUAL">
        <source>Original size</source>
        <translation>Original size</translation>
    </message>
    <message id="IDD_RESOLUTION_CUSTOM">
        <source>Custom size</source>
        <translation>Custom size</translation>
    </message>
    <message id="IDD_WIDTH">
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message id="IDD_HEIGHT">
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message id="IDD_KEEP_ASPECT_RATIO">
        <source>Keep aspect ratio</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message id="IDD_FPS_EQUAL">
        <source>Original frame rate</source>
        <translation>Original frame rate</translation>
    </message>
    <message id="IDD_FORCE_FPS">
        <source>Custom frame rate</source>
        <translation>Custom frame rate</translation>
    </message>
    <message id="IDD_NOTE">
        <source>A higher frame rate gives smoother motion and a larger file.</source>
        <translation>A higher frame rate gives smoother motion and a larger file.</translation>
    </message>
    <message id="IDD_GENERATE_GIF">
        <source>Export GIF</source>
        <translation>Export GIF</translation>
    </message>
    <message id="IDD_LOW_FRAME_NUMBER">
        <source>Select at least three frames to export.</source>
        <translation>Select at least three frames to export.</translation>
    </message>
    <message id="IDD_INVALID_DIMENSION">
        <source>The width and the height must be whole numbers other than 0.</source>
        <translation>The width and the height must be whole numbers other than 0.</translation>
    </message>
    <message id="IDD_GIF_SAVED_OK">
        <source>The GIF image was saved.</source>
        <translation>The GIF image was saved.</translation>
    </message>
    <message id="IDD_PLAY">
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message id="IDD_TOOL_MISSING">
        <source>The encoder “%1” could not be started. Check that it is installed.</source>
        <translation>The encoder “%1” could not be started. Check that it is installed.</translation>
    </message>
    <message id="IDD_TOOL_FAILED">
        <source>The encoder “%1” stopped with an error (%2). No image was made.</source>
        <translation>The encoder “%1” stopped with an error (%2). No image was made.</translation>
    </message>
    <message id="IDD_NO_OUTPUT">
        <source>The encoder “%1” ended without making an image.</source>
        <translation>The encoder “%1” ended without making an image.</translation>
    </message>
    <message id="IDD_MOVE_FAILED">
        <source>The image could not be saved as “%1”: %2.</source>
        <translation>The image could not be saved as “%1”: %2.</translation>
    </message>
    <message id="IDD_FRAMES_NOT_WRITTEN">
        <source>%1 of %2 frames could not be written to “%3”. The disk may be full. The Cut tab shows the recording, but only the written frames can be exported.</source>
        <translation>%1 of %2 frames could not be written to “%3”. The disk may be full. The Cut tab shows the recording, but only the written frames can be exported.</translation>
    </message>
    <message id="IDD_FOLDER_NOT_USABLE">
        <source>The working folder “%1” cannot be used: something other than a folder is at its place. Move it away and export again.</source>
        <translation>The working folder “%1” cannot be used: something other than a folder is at its place. Move it away and export again.</translation>
    </message>
    <message id="IDD_INVALID_LOOP_COUNT">
        <source>The loop count must be a whole number from 0 to 65535 (0 loops forever).</source>
        <translation>The loop count must be a whole number from 0 to 65535 (0 loops forever).</translation>
    </message>
    <message id="IDD_PROGRESS_WORKING">
        <source>Working, please wait…</source>
        <translation>Working, please wait…</translation>
    </message>
    <message id="IDD_PROGRESS_CANCEL">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="IDD_PROGRESS_PALETTE">
        <source>Choosing the colours of the GIF…</source>
        <translation>Choosing the colours of the GIF…</translation>
    </message>
    <message id="IDD_PROGRESS_ENCODING_GIF">
        <source>Encoding the GIF…</source>
        <translation>Encoding the GIF…</translation>
    </message>
    <message id="IDD_PROGRESS_ENCODING_WEBP">
        <source>Encoding the WebP image (%1 frames)…</source>
        <translation>Encoding the WebP image (%1 frames)…</translation>
    </message>
    <message id="IDD_TOOL_NOT_FOUND">
        <source>The encoder “%1” was not found. Check that it is installed.</source>
        <translation>The encoder “%1” was not found. Check that it is installed.</translation>
    </message>
    <message id="IDD_TOOL_NOT_EXECUTABLE">
        <source>The encoder “%1” cannot be run: the file in its place is not an executable program.</source>
        <translation>The encoder “%1” cannot be run: the file in its place is not an executable program.</translation>
    </message>
    <message id="IDD_TOOL_ARGUMENTS_TOO_LONG">
        <source>The encoder “%1” could not be started: the list of frames is too long for the system. Select fewer frames and export again.</source>
        <translation>The encoder “%1” could not be started: the list of frames is too long for the system. Select fewer frames and export again.</translation>
    </message>
    <message id="IDD_TOOL_NOT_STARTED">
        <source>The encoder “%1” could not be started: %2.</source>
        <translation>The encoder “%1” could not be started: %2.</translation>
    </message>
    <message id="IDD_FRAMES_LEFT_OUT">
        <source>%1 of the %2 selected frames were left out because they are missing, unreadable or of another size.</source>
        <translation>%1 of the %2 selected frames were left out because they are missing, unreadable or of another size.</translation>
    </message>
    <message id="IDD_ABOUT_TEXT">
        <source>Records the screen, edits the recording frame by frame and saves it as an animated GIF, WebP or APNG image or as an MP4 or WebM video.

%1</source>
        <translation>Records the screen, edits the recording frame by frame and saves it as an animated GIF, WebP or APNG image or as an MP4 or WebM video.

%1</translation>
    </message>
    <message id="IDD_WEBP_GROUP">
        <source>Animated WebP image</source>
        <translation>Animated WebP image</translation>
    </message>
    <message id="IDD_WEBP_LOOPS">
        <source>Loops (0 = forever):</source>
        <translation>Loops (0 = forever):</translation>
    </message>
    <message id="IDD_WEBP_EXPORT">
        <source>Export WebP</source>
        <translation>Export WebP</translation>
    </message>
    <message id="IDD_WEBP_SAVED_OK">
        <source>The WebP image was saved as “%1”.</source>
        <translation>The WebP image was saved as “%1”.</translation>
    </message>
    <message id="IDD_GIF_SAVED_AS">
        <source>The GIF image was saved as “%1”.</source>
        <translation>The GIF image was saved as “%1”.</translation>
    </message>
    <message id="IDD_GIF_ENCODER">
        <source>Encoder:</source>
        <translation>Encoder:</translation>
    </message>
    <message id="IDD_GIF_ENCODER_FFMPEG">
        <source>ffmpeg (three runs)</source>
        <translation>ffmpeg (three runs)</translation>
    </message>
    <message id="IDD_GIF_ENCODER_BUILT_IN">
        <source>Built-in</source>
        <translation>Built-in</translation>
    </message>
    <message id="IDD_GIF_ENCODER_BUILT_IN_TIP">
        <source>Sharper, smaller, faster</source>
        <translation>Sharper, smaller, faster</translation>
    </message>
    <message id="IDD_GIF_DITHER">
        <source>Dither</source>
        <translation>Dither</translation>
    </message>
    <message id="IDD_GIF_DITHER_TIP">
        <source>Mixes palette colours so that gradients and photos do not show bands (built-in encoder only)</source>
        <translation>Mixes palette colours so that gradients and photos do not show bands (built-in encoder only)</translation>
    </message>
    <message id="IDD_GIF_FRAME_UNREADABLE">
        <source>Frame %1 of the selection cannot be read.</source>
        <translation>Frame %1 of the selection cannot be read.</translation>
    </message>
    <message id="IDD_GIF_WRITE_FAILED">
        <source>The GIF cannot be written: %1</source>
        <translation>The GIF cannot be written: %1</translation>
    </message>
    <message id="IDD_JOURNAL_NOT_CREATED">
        <source>This recording cannot be kept on the disk (%1). It is held in memory only and ends when its memory budget is reached.</source>
        <translation>This recording cannot be kept on the disk (%1). It is held in memory only and ends when its memory budget is reached.</translation>
    </message>
    <message id="IDD_JOURNAL_STOPPED">
        <source>The recording can no longer be kept on the disk (%1). Nothing captured so far is lost; the recording goes on in memory and ends when its memory budget is reached.</source>
        <translation>The recording can no longer be kept on the disk (%1). Nothing captured so far is lost; the recording goes on in memory and ends when its memory budget is reached.</translation>
    </message>
    <message id="IDD_DISK_SPACE_LOW">
        <source>The recording was stopped: less than %1 MiB is free on the disk that keeps it.</source>
        <translation>The recording was stopped: less than %1 MiB is free on the disk that keeps it.</translation>
    </message>
    <message id="IDD_RECOVER_QUESTION">
        <source>Recover the unfinished recording?</source>
        <translation>Recover the unfinished recording?</translation>
    </message>
    <message id="IDD_RECOVER_DETAILS">
        <source>A recording started %1 was not finished: %2 frames, %3 seconds. Recover it to trim and save it, or discard it.</source>
        <translation>A recording started %1 was not finished: %2 frames, %3 seconds. Recover it to trim and save it, or discard it.</translation>
    </message>
    <message id="IDD_RECOVER">
        <source>Recover</source>
        <translation>Recover</translation>
    </message>
    <message id="IDD_DISCARD">
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message id="IDD_JOURNAL_UNREADABLE">
        <source>An unfinished recording cannot be read (%1). It was set aside as %2.</source>
        <translation>An unfinished recording cannot be read (%1). It was set aside as %2.</translation>
    </message>
    <message id="IDD_FRAMES_DAMAGED">
        <source>%1 of %2 frames of the recording are damaged and cannot be read: they were left out. The other frames were saved to “%3”.</source>
        <translation>%1 of %2 frames of the recording are damaged and cannot be read: they were left out. The other frames were saved to “%3”.</translation>
    </message>
    <message id="IDD_PROGRESS_GIF_FRAMES">
        <source>Encoding the GIF: %1 of %2 frames…</source>
        <translation>Encoding the GIF: %1 of %2 frames…</translation>
    </message>
    <message id="IDD_PROGRESS_WEBP_SCALING">
        <source>Scaling the frames for the WebP: %1 of %2…</source>
        <translation>Scaling the frames for the WebP: %1 of %2…</translation>
    </message>
    <message id="IDD_GIF_RATE_CAPPED">
        <source>The GIF plays at %1 fps, the most viewers show: frames are left out evenly.</source>
        <translation>The GIF plays at %1 fps, the most viewers show: frames are left out evenly.</translation>
    </message>
    <message id="IDD_RATE_OF_RECORDING">
        <source>Plays at %1 fps, the recording’s own rate: no frame is shown twice.</source>
        <translation>Plays at %1 fps, the recording’s own rate: no frame is shown twice.</translation>
    </message>
    <message id="IDD_WEBP_SCALE_FAILED">
        <source>The frames for the WebP cannot be written to “%1”. The disk may be full.</source>
        <translation>The frames for the WebP cannot be written to “%1”. The disk may be full.</translation>
    </message>
    <message id="IDD_SHARE_ASK_AGAIN">
        <source>Share the Screen Again…</source>
        <translation>Share the Screen Again…</translation>
    </message>
    <message id="IDD_SHARE_ENDED_RECORDING">
        <source>The recording was stopped and every frame so far was kept. %1</source>
        <translation>The recording was stopped and every frame so far was kept. %1</translation>
    </message>
    <message id="IDD_TRAY_RECORD">
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message id="IDD_TRAY_PAUSE">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="IDD_TRAY_STOP">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="IDD_TRAY_SHOW">
        <source>Show Vantelo</source>
        <translation>Show Vantelo</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_SAVING">
        <source>The last recording's frames are still being written. Record again once they are written.</source>
        <translation>The last recording's frames are still being written. Record again once they are written.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_EXPORTING">
        <source>An export is running. Record again once it has ended.</source>
        <translation>An export is running. Record again once it has ended.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_RECORDING">
        <source>A recording is already running.</source>
        <translation>A recording is already running.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_DIALOG">
        <source>Vantelo's window is waiting for an answer. Answer it, then record.</source>
        <translation>Vantelo's window is waiting for an answer. Answer it, then record.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_SOURCE">
        <source>The screen cannot be recorded now.</source>
        <translation>The screen cannot be recorded now.</translation>
    </message>
    <message id="IDD_REMOTE_NOT_RECORDING">
        <source>Vantelo is not recording.</source>
        <translation>Vantelo is not recording.</translation>
    </message>
    <message id="IDD_TRIM_SELECTION">
        <source>Frames %1–%2 (%3 to %4) · %5 frames · %6 s of %7 frames · %8 s</source>
        <translation>Frames %1–%2 (%3 to %4) · %5 frames · %6 s of %7 frames · %8 s</translation>
    </message>
    <message id="IDD_TRIM_NO_FRAME">
        <source>No frame selected</source>
        <translation>No frame selected</translation>
    </message>
    <message id="IDD_TRIM_PLAYING">
        <source>Playing frame %1 · %2</source>
        <translation>Playing frame %1 · %2</translation>
    </message>
    <message id="IDD_FEEDBACK_TIME_FRAMES">
        <source>%1 · %2 frames</source>
        <translation>%1 · %2 frames</translation>
    </message>
    <message id="IDD_FEEDBACK_RECORDING">
        <source>Recording %1</source>
        <translation>Recording %1</translation>
    </message>
    <message id="IDD_FEEDBACK_PAUSED">
        <source>Paused at %1</source>
        <translation>Paused at %1</translation>
    </message>
    <message id="IDD_FEEDBACK_FULL_SCREEN">
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message id="IDD_FEEDBACK_REGION">
        <source>Region %1 × %2</source>
        <translation>Region %1 × %2</translation>
    </message>
    <message id="IDD_FEEDBACK_IDLE">
        <source>%1 · %2 fps</source>
        <translation>%1 · %2 fps</translation>
    </message>
    <message id="IDD_QUIT_UNEXPORTED_TITLE">
        <source>Quit without exporting the recording?</source>
        <translation>Quit without exporting the recording?</translation>
    </message>
    <message id="IDD_QUIT_UNEXPORTED">
        <source>The recording has not been saved as an image. If you quit now, it is lost: the next time Vantelo starts, it deletes the frames and does not offer the recording back.</source>
        <translation>The recording has not been saved as an image. If you quit now, it is lost: the next time Vantelo starts, it deletes the frames and does not offer the recording back.</translation>
    </message>
    <message id="IDD_GIF_IMAGES">
        <source>GIF images</source>
        <translation>GIF images</translation>
    </message>
    <message id="IDD_WEBP_IMAGES">
        <source>WebP images</source>
        <translation>WebP images</translation>
    </message>
    <message id="IDD_REPLACE_QUESTION">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1” already exists. Do you want to replace it?</translation>
    </message>
    <message id="IDD_REPLACE">
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message id="IDD_OPEN_FOLDER">
        <source>Open Folder</source>
        <translation>Open Folder</translation>
    </message>
    <message id="IDD_START_DELAY">
        <source>Start Delay</source>
        <translation>Start Delay</translation>
    </message>
    <message id="IDD_START_DELAY_NONE">
        <source>No Delay</source>
        <translation>No Delay</translation>
    </message>
    <message id="IDD_START_DELAY_SECONDS">
        <source>%1 Seconds</source>
        <translation>%1 Seconds</translation>
    </message>
    <message id="IDD_FEEDBACK_COUNTDOWN">
        <source>Recording starts in %1 s (Record again to cancel)</source>
        <translation>Recording starts in %1 s (Record again to cancel)</translation>
    </message>
    <message id="IDD_MEMORY_BUDGET_REACHED">
        <source>The recording stopped: it reached its memory limit of %1 MiB. All %2 frames recorded until then are kept.</source>
        <translation>The recording stopped: it reached its memory limit of %1 MiB. All %2 frames recorded until then are kept.</translation>
    </message>
    <message id="IDD_EMPTY_REGION">
        <source>The region has no width or no height, so there is nothing to record. Choose a larger region, then record.</source>
        <translation>The region has no width or no height, so there is nothing to record. Choose a larger region, then record.</translation>
    </message>
    <message id="IDD_TRY_AGAIN">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="IDD_RECORDING_KEPT">
        <source>The connection to the display broke during the last recording. Its %1 frames were kept in “%2”.</source>
        <translation>The connection to the display broke during the last recording. Its %1 frames were kept in “%2”.</translation>
    </message>
    <message id="IDD_SHOW_POINTER">
        <source>Show Pointer</source>
        <translation>Show Pointer</translation>
    </message>
    <message id="IDD_SHOW_POINTER_TIP">
        <source>Records the mouse pointer in the frames. Where the desktop shares the screen, this takes effect with the next share.</source>
        <translation>Records the mouse pointer in the frames. Where the desktop shares the screen, this takes effect with the next share.</translation>
    </message>
    <message id="IDD_ERROR">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="IDD_SUCCESS">
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message id="IDD_SAVE_GIF_TITLE">
        <source>Select a folder to save the GIF image</source>
        <translation>Select a folder to save the GIF image</translation>
    </message>
    <message id="IDD_SAVE_WEBP_TITLE">
        <source>Select a folder to save the WebP image</source>
        <translation>Select a folder to save the WebP image</translation>
    </message>
    <message id="IDD_ABOUT_APP">
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message id="IDD_HELP_APP">
        <source>%1 Help</source>
        <translation>%1 Help</translation>
    </message>
    <message id="IDD_QUIT_APP">
        <source>Quit %1</source>
        <translation>Quit %1</translation>
    </message>
    <message id="IDD_HOW_TO_TITLE">
        <source>How to Select a Region</source>
        <translation>How to Select a Region</translation>
    </message>
    <message id="IDD_HOW_TO_HEADING">
        <source>Select the part of the screen to record</source>
        <translation>Select the part of the screen to record</translation>
    </message>
    <message id="IDD_HOW_TO_STEPS">
        <source>A blue rectangle appears in the middle of the screen.&lt;ul&gt;&lt;li&gt;Drag one of the &lt;b&gt;green squares&lt;/b&gt; at its corners to resize it.&lt;/li&gt;&lt;li&gt;Click the &lt;b&gt;red square&lt;/b&gt; with the cross in its middle when the rectangle is right.&lt;/li&gt;&lt;li&gt;Press &lt;b&gt;Esc&lt;/b&gt; to keep the rectangle as it is shown.&lt;/li&gt;&lt;/ul&gt;Recording then takes only what lies inside the rectangle.</source>
        <translation>A blue rectangle appears in the middle of the screen.&lt;ul&gt;&lt;li&gt;Drag one of the &lt;b&gt;green squares&lt;/b&gt; at its corners to resize it.&lt;/li&gt;&lt;li&gt;Click the &lt;b&gt;red square&lt;/b&gt; with the cross in its middle when the rectangle is right.&lt;/li&gt;&lt;li&gt;Press &lt;b&gt;Esc&lt;/b&gt; to keep the rectangle as it is shown.&lt;/li&gt;&lt;/ul&gt;Recording then takes only what lies inside the rectangle.</translation>
    </message>
    <message id="IDD_HOW_TO_DONT_SHOW">
        <source>&amp;Don't show this again</source>
        <translation>&amp;Don't show this again</translation>
    </message>
    <message id="IDD_SELECTION_RANGE">
        <source>Selection range</source>
        <translation>Selection range</translation>
    </message>
    <message id="IDD_SELECTION_START">
        <source>Start of selection</source>
        <translation>Start of selection</translation>
    </message>
    <message id="IDD_SELECTION_END">
        <source>End of selection</source>
        <translation>End of selection</translation>
    </message>
    <message id="IDD_NO_VIDEO">
        <source>No Video</source>
        <translation>No Video</translation>
    </message>
    <message id="IDD_APP_DESCRIPTION">
        <source>Records the screen, trims the recording and saves it as an animated GIF or WebP image.</source>
        <translation>Records the screen, trims the recording and saves it as an animated GIF or WebP image.</translation>
    </message>
    <message id="IDD_CLI_TEXT_KEYS">
        <source>Show the interface text keys instead of the texts.</source>
        <translation>Show the interface text keys instead of the texts.</translation>
    </message>
    <message id="IDD_CLI_SCREEN_SOURCE">
        <source>Record through NAME: x11, portal or none (default: what the desktop offers; also VANTELO_SCREEN_SOURCE).</source>
        <translation>Record through NAME: x11, portal or none (default: what the desktop offers; also VANTELO_SCREEN_SOURCE).</translation>
    </message>
    <message id="IDD_CLI_RECORD">
        <source>Start or resume recording in the running Vantelo.</source>
        <translation>Start or resume recording in the running Vantelo.</translation>
    </message>
    <message id="IDD_CLI_PAUSE">
        <source>Pause the running Vantelo's recording.</source>
        <translation>Pause the running Vantelo's recording.</translation>
    </message>
    <message id="IDD_CLI_STOP">
        <source>Stop the running Vantelo's recording; its window comes back.</source>
        <translation>Stop the running Vantelo's recording; its window comes back.</translation>
    </message>
    <message id="IDD_ABOUT_VERSION">
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message id="IDD_ABOUT_LICENCE">
        <source>Vantelo is free software: you may share and change it under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Vantelo is free software: you may share and change it under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with no warranty.</translation>
    </message>
    <message id="IDD_ABOUT_LIBRARIES">
        <source>Built on these libraries:</source>
        <translation>Built on these libraries:</translation>
    </message>
    <message id="IDD_ABOUT_AS_BUILT_BY_DEBIAN">
        <source>%1 as built by Debian</source>
        <translation>%1 as built by Debian</translation>
    </message>
    <message id="IDD_KEYBOARD_SHORTCUTS">
        <source>Keyboard Shortcuts</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message id="IDD_SHORTCUT_ANYWHERE">
        <source>%1 (anywhere on the desktop)</source>
        <translation>%1 (anywhere on the desktop)</translation>
    </message>
    <message id="IDD_SHORTCUT_PLAY_PAUSE">
        <source>Play or pause the selection (Cut tab)</source>
        <translation>Play or pause the selection (Cut tab)</translation>
    </message>
    <message id="IDD_LINK_NOT_OPENED">
        <source>The page “%1” could not be opened: the desktop has no web browser for it. Copy the address into a browser.</source>
        <translation>The page “%1” could not be opened: the desktop has no web browser for it. Copy the address into a browser.</translation>
    </message>
    <message id="IDD_FOLDER_NOT_OPENED">
        <source>The folder “%1” could not be opened: the desktop has no file manager for it.</source>
        <translation>The folder “%1” could not be opened: the desktop has no file manager for it.</translation>
    </message>
    <message id="IDD_SHORTCUT_COMMAND">
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message id="IDD_SHORTCUT_KEYS">
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message id="IDD_STARTUP_FOLDER_FAILED">
        <source>Error #%1. Application will exit.</source>
        <translation>Error #%1. Application will exit.</translation>
    </message>
    <message id="IDD_TRIM_PAUSED">
        <source>Paused at frame %1 · %2</source>
        <translation>Paused at frame %1 · %2</translation>
    </message>
    <message id="IDD_FILMSTRIP">
        <source>Filmstrip</source>
        <translation>Filmstrip</translation>
    </message>
    <message id="IDD_FILMSTRIP_SMALLER">
        <source>Smaller thumbnails</source>
        <translation>Smaller thumbnails</translation>
    </message>
    <message id="IDD_FILMSTRIP_LARGER">
        <source>Larger thumbnails</source>
        <translation>Larger thumbnails</translation>
    </message>
    <message id="IDD_CROP">
        <source>Crop…</source>
        <translation>Crop…</translation>
    </message>
    <message id="IDD_REMOVE_CROP">
        <source>Remove Crop</source>
        <translation>Remove Crop</translation>
    </message>
    <message id="IDD_CROP_HINT">
        <source>Drag on the picture to choose the part every export keeps; drag its corners to resize it. Return applies, Esc cancels.</source>
        <translation>Drag on the picture to choose the part every export keeps; drag its corners to resize it. Return applies, Esc cancels.</translation>
    </message>
    <message id="IDD_CROP_ASPECT">
        <source>Shape:</source>
        <translation>Shape:</translation>
    </message>
    <message id="IDD_CROP_FREE">
        <source>Free</source>
        <translation>Free</translation>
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
        <translation>Apply</translation>
    </message>
    <message id="IDD_SCREEN_X11_NOT_IN_WAYLAND">
        <source>This Wayland session offers no X11 access (XWayland), so Vantelo cannot see the screen through X11.</source>
        <translation>This Wayland session offers no X11 access (XWayland), so Vantelo cannot see the screen through X11.</translation>
    </message>
    <message id="IDD_SCREEN_X11_NOT_CONNECTED">
        <source>Vantelo cannot connect to the X server (DISPLAY “%1”), so it cannot see the screen.</source>
        <translation>Vantelo cannot connect to the X server (DISPLAY “%1”), so it cannot see the screen.</translation>
    </message>
    <message id="IDD_SCREEN_X11_DEPTH">
        <source>The X server's screen has a colour depth Vantelo cannot record (it needs 24 or 32 bits a pixel).</source>
        <translation>The X server's screen has a colour depth Vantelo cannot record (it needs 24 or 32 bits a pixel).</translation>
    </message>
    <message id="IDD_SCREEN_X11_XWAYLAND">
        <source>This is a Wayland session: through XWayland Vantelo sees only X11 windows, not the desktop. To record the screen, log in to an X11 session.</source>
        <translation>This is a Wayland session: through XWayland Vantelo sees only X11 windows, not the desktop. To record the screen, log in to an X11 session.</translation>
    </message>
    <message id="IDD_SCREEN_X11_LOST">
        <source>The connection to the X server was lost, so Vantelo can no longer see the screen.</source>
        <translation>The connection to the X server was lost, so Vantelo can no longer see the screen.</translation>
    </message>
    <message id="IDD_SCREEN_SOURCE_OFF">
        <source>Screen capture is turned off (screen source “none” was asked for).</source>
        <translation>Screen capture is turned off (screen source “none” was asked for).</translation>
    </message>
    <message id="IDD_SCREEN_SOURCE_UNKNOWN">
        <source>There is no screen source called “%1”; the known ones are x11, portal and none.</source>
        <translation>There is no screen source called “%1”; the known ones are x11, portal and none.</translation>
    </message>
    <message id="IDD_SCREEN_NO_DESKTOP">
        <source>Vantelo finds no desktop whose screen it can record.</source>
        <translation>Vantelo finds no desktop whose screen it can record.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_DECLINED">
        <source>The screen was not shared: the desktop's sharing dialog was declined or closed. Vantelo cannot record until it may share the screen.</source>
        <translation>The screen was not shared: the desktop's sharing dialog was declined or closed. Vantelo cannot record until it may share the screen.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_SESSION_FAILED">
        <source>The desktop could not open a screen-sharing session, so Vantelo cannot record the screen.</source>
        <translation>The desktop could not open a screen-sharing session, so Vantelo cannot record the screen.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_CHOOSE_FAILED">
        <source>The desktop could not choose the screen, so Vantelo cannot record the screen.</source>
        <translation>The desktop could not choose the screen, so Vantelo cannot record the screen.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_START_FAILED">
        <source>The desktop could not start sharing the screen, so Vantelo cannot record the screen.</source>
        <translation>The desktop could not start sharing the screen, so Vantelo cannot record the screen.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_STREAM_FAILED">
        <source>The desktop could not open the screen's video stream, so Vantelo cannot record the screen.</source>
        <translation>The desktop could not open the screen's video stream, so Vantelo cannot record the screen.</translation>
    </message>
    <message id="IDD_SCREEN_NO_PORTAL">
        <source>This desktop offers no screen-sharing portal (xdg-desktop-portal with ScreenCast), so Vantelo cannot record the screen. Install the portal of your desktop and log in again.</source>
        <translation>This desktop offers no screen-sharing portal (xdg-desktop-portal with ScreenCast), so Vantelo cannot record the screen. Install the portal of your desktop and log in again.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_ENDED">
        <source>Screen sharing was stopped from the desktop, so Vantelo can no longer record the screen.</source>
        <translation>Screen sharing was stopped from the desktop, so Vantelo can no longer record the screen.</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_WAITING">
        <source>Waiting for the desktop to share the screen.</source>
        <translation>Waiting for the desktop to share the screen.</translation>
    </message>
    <message id="IDD_SCREEN_PIPEWIRE_FAILED">
        <source>Vantelo could not receive the shared screen from PipeWire.</source>
        <translation>Vantelo could not receive the shared screen from PipeWire.</translation>
    </message>
    <message id="IDD_SCREEN_REASON_SYSTEM_MESSAGE">
        <source>%1 The desktop says: “%2”</source>
        <translation>%1 The desktop says: “%2”</translation>
    </message>
    <message id="IDD_FILE_TYPE_FOLDER">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="IDD_CLI_HELP">
        <source>Displays help on commandline options.</source>
        <translation>Displays help on commandline options.</translation>
    </message>
    <message id="IDD_CLI_HELP_ALL">
        <source>Displays help including Qt specific options.</source>
        <translation>Displays help including Qt specific options.</translation>
    </message>
    <message id="IDD_CLI_NOT_RUNNING">
        <source>not running; %1 needs a running Vantelo.</source>
        <translation>not running; %1 needs a running Vantelo.</translation>
    </message>
    <message id="IDD_CLI_LOCK_FAILED">
        <source>cannot take the one-instance lock: %1</source>
        <translation>cannot take the one-instance lock: %1</translation>
    </message>
    <message id="IDD_CLI_NOT_REACHED">
        <source>the running Vantelo could not be reached (%1). It holds %2; is XDG_RUNTIME_DIR the same as its own?</source>
        <translation>the running Vantelo could not be reached (%1). It holds %2; is XDG_RUNTIME_DIR the same as its own?</translation>
    </message>
    <message id="IDD_EDIT_UNDO">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="IDD_EDIT_REDO">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="IDD_EDIT_DELETE_FRAMES">
        <source>Delete Frames</source>
        <translation>Delete Frames</translation>
    </message>
    <message id="IDD_EDIT_DUPLICATE">
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message id="IDD_EDIT_REVERSE">
        <source>Reverse</source>
        <translation>Reverse</translation>
    </message>
    <message id="IDD_EDIT_BOUNCE">
        <source>Bounce</source>
        <translation>Bounce</translation>
    </message>
    <message id="IDD_EDIT_SPEED">
        <source>Speed…</source>
        <translation>Speed…</translation>
    </message>
    <message id="IDD_EDIT_FRAME_DURATION">
        <source>Frame Duration…</source>
        <translation>Frame Duration…</translation>
    </message>
    <message id="IDD_EDIT_REMOVE_DUPLICATES">
        <source>Remove Duplicates…</source>
        <translation>Remove Duplicates…</translation>
    </message>
    <message id="IDD_EDIT_TRIM_STILL_ENDS">
        <source>Trim Still Ends</source>
        <translation>Trim Still Ends</translation>
    </message>
    <message id="IDD_EDIT_UNDO_NAMED">
        <source>Undo %1</source>
        <translation>Undo %1</translation>
    </message>
    <message id="IDD_EDIT_REDO_NAMED">
        <source>Redo %1</source>
        <translation>Redo %1</translation>
    </message>
    <message id="IDD_EDIT_SPEED_PROMPT">
        <source>The selected frames play this many times as fast:</source>
        <translation>The selected frames play this many times as fast:</translation>
    </message>
    <message id="IDD_EDIT_DURATION_PROMPT">
        <source>Each selected frame shows for:</source>
        <translation>Each selected frame shows for:</translation>
    </message>
    <message id="IDD_EDIT_DUPLICATES_PROMPT">
        <source>Drop the frames that differ from the frame kept before them by at most this share of their pixels (0 % drops only identical frames):</source>
        <translation>Drop the frames that differ from the frame kept before them by at most this share of their pixels (0 % drops only identical frames):</translation>
    </message>
    <message id="IDD_EDIT_COMPARING_FRAMES">
        <source>Comparing frames…</source>
        <translation>Comparing frames…</translation>
    </message>
    <message id="IDD_MP4_VIDEOS">
        <source>MP4 videos</source>
        <translation>MP4 videos</translation>
    </message>
    <message id="IDD_SAVE_MP4_TITLE">
        <source>Select a folder to save the MP4 video</source>
        <translation>Select a folder to save the MP4 video</translation>
    </message>
    <message id="IDD_MP4_SAVED_OK">
        <source>The MP4 video was saved as “%1”.</source>
        <translation>The MP4 video was saved as “%1”.</translation>
    </message>
    <message id="IDD_MP4_EXPORT">
        <source>Export MP4</source>
        <translation>Export MP4</translation>
    </message>
    <message id="IDD_WEBM_VIDEOS">
        <source>WebM videos</source>
        <translation>WebM videos</translation>
    </message>
    <message id="IDD_SAVE_WEBM_TITLE">
        <source>Select a folder to save the WebM video</source>
        <translation>Select a folder to save the WebM video</translation>
    </message>
    <message id="IDD_WEBM_SAVED_OK">
        <source>The WebM video was saved as “%1”.</source>
        <translation>The WebM video was saved as “%1”.</translation>
    </message>
    <message id="IDD_WEBM_EXPORT">
        <source>Export WebM</source>
        <translation>Export WebM</translation>
    </message>
    <message id="IDD_APNG_IMAGES">
        <source>APNG animations</source>
        <translation>APNG animations</translation>
    </message>
    <message id="IDD_SAVE_APNG_TITLE">
        <source>Select a folder to save the APNG animation</source>
        <translation>Select a folder to save the APNG animation</translation>
    </message>
    <message id="IDD_APNG_SAVED_OK">
        <source>The APNG animation was saved as “%1”.</source>
        <translation>The APNG animation was saved as “%1”.</translation>
    </message>
    <message id="IDD_APNG_EXPORT">
        <source>Export APNG</source>
        <translation>Export APNG</translation>
    </message>
    <message id="IDD_PROGRESS_VIDEO_FRAMES">
        <source>Encoding: %1 of %2 frames…</source>
        <translation>Encoding: %1 of %2 frames…</translation>
    </message>
    <message id="IDD_VIDEO_ENCODER_MISSING">
        <source>This system’s libavcodec has no encoder for %1. Install one (for example the full libavcodec package) and export again.</source>
        <translation>This system’s libavcodec has no encoder for %1. Install one (for example the full libavcodec package) and export again.</translation>
    </message>
    <message id="IDD_VIDEO_WRITE_FAILED">
        <source>The file cannot be written: %1</source>
        <translation>The file cannot be written: %1</translation>
    </message>
    <message id="IDD_VIDEO_ENCODE_FAILED">
        <source>The video cannot be encoded: %1</source>
        <translation>The video cannot be encoded: %1</translation>
    </message>
    <message id="IDD_FORMAT_GROUP">
        <source>Export as</source>
        <translation>Export as</translation>
    </message>
    <message id="IDD_FORMAT">
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message id="IDD_FORMAT_EXPORT">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="IDD_FORMAT_GIF_NOTE">
        <source>Plays everywhere, up to 256 colours a frame. Its encoder and dithering are set above.</source>
        <translation>Plays everywhere, up to 256 colours a frame. Its encoder and dithering are set above.</translation>
    </message>
    <message id="IDD_FORMAT_WEBP_NOTE">
        <source>Full colour and smaller than a GIF; plays in browsers. Its loop count is set above.</source>
        <translation>Full colour and smaller than a GIF; plays in browsers. Its loop count is set above.</translation>
    </message>
    <message id="IDD_FORMAT_MP4_NOTE">
        <source>H.264 video: the smallest file; plays in browsers and chat apps.</source>
        <translation>H.264 video: the smallest file; plays in browsers and chat apps.</translation>
    </message>
    <message id="IDD_FORMAT_WEBM_NOTE">
        <source>VP9 or AV1 video for web pages.</source>
        <translation>VP9 or AV1 video for web pages.</translation>
    </message>
    <message id="IDD_FORMAT_APNG_NOTE">
        <source>Lossless full-colour animation; plays in browsers.</source>
        <translation>Lossless full-colour animation; plays in browsers.</translation>
    </message>
    <message id="IDD_VIDEO_CODEC">
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY">
        <source>Quality:</source>
        <translation>Quality:</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY_HIGH">
        <source>High</source>
        <translation>High</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY_MEDIUM">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY_SMALL">
        <source>Small file</source>
        <translation>Small file</translation>
    </message>
    <message id="IDD_VIDEO_HARDWARE">
        <source>Encode on the graphics card when it can</source>
        <translation>Encode on the graphics card when it can</translation>
    </message>
    <message id="IDD_WEBP_ENCODER">
        <source>Encoder:</source>
        <translation>Encoder:</translation>
    </message>
    <message id="IDD_WEBP_ENCODER_IMG2WEBP">
        <source>img2webp (default)</source>
        <translation>img2webp (default)</translation>
    </message>
    <message id="IDD_WEBP_ENCODER_BUILT_IN">
        <source>Built-in</source>
        <translation>Built-in</translation>
    </message>
    <message id="IDD_WEBP_ENCODER_BUILT_IN_TIP">
        <source>Faster on every core, lossless or lossy</source>
        <translation>Faster on every core, lossless or lossy</translation>
    </message>
    <message id="IDD_WEBP_LOSSLESS">
        <source>Lossless</source>
        <translation>Lossless</translation>
    </message>
    <message id="IDD_WEBP_LOSSY">
        <source>Lossy</source>
        <translation>Lossy</translation>
    </message>
    <message id="IDD_WEBP_QUALITY">
        <source>Quality:</source>
        <translation>Quality:</translation>
    </message>
    <message id="IDD_PROGRESS_WEBP_FRAMES">
        <source>Encoding the WebP: %1 of %2 frames…</source>
        <translation>Encoding the WebP: %1 of %2 frames…</translation>
    </message>
    <message id="IDD_WEBP_WRITE_FAILED">
        <source>The WebP cannot be written: %1</source>
        <translation>The WebP cannot be written: %1</translation>
    </message>
    <message id="IDD_SIZE_ESTIMATE_TIP">
        <source>The file’s size as estimated from a sample of its frames, encoded with the chosen settings</source>
        <translation>The file’s size as estimated from a sample of its frames, encoded with the chosen settings</translation>
    </message>
    <message id="IDD_SIZE_ESTIMATING">
        <source>Estimating…</source>
        <translation>Estimating…</translation>
    </message>
    <message id="IDD_SIZE_ESTIMATE">
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message id="IDD_COPY_TO_CLIPBOARD">
        <source>Copy to Clipboard</source>
        <translation>Copy to Clipboard</translation>
    </message>
    <message id="IDD_CLIPBOARD_FAILED">
        <source>The file “%1” could not be read to put it on the clipboard.</source>
        <translation>The file “%1” could not be read to put it on the clipboard.</translation>
    </message>
    <message id="IDD_FIT_UNDER">
        <source>Fit GIF Under…</source>
        <translation>Fit GIF Under…</translation>
    </message>
    <message id="IDD_FIT_UNDER_TITLE">
        <source>Fit GIF Under a Size</source>
        <translation>Fit GIF Under a Size</translation>
    </message>
    <message id="IDD_FIT_UNDER_PROMPT">
        <source>Largest file size in MB:</source>
        <translation>Largest file size in MB:</translation>
    </message>
    <message id="IDD_PROGRESS_FIT_SEARCH">
        <source>Finding settings for a GIF under %1…</source>
        <translation>Finding settings for a GIF under %1…</translation>
    </message>
    <message id="IDD_FIT_UNDER_CHOSE">
        <source>Fitted under %1: quality %2, %3 × %4 pixels, %5 fps.</source>
        <translation>Fitted under %1: quality %2, %3 × %4 pixels, %5 fps.</translation>
    </message>
    <message id="IDD_FIT_UNDER_IMPOSSIBLE">
        <source>No GIF of this selection fits under %1, even at the lowest quality, size and rate. Choose a larger size or a shorter selection.</source>
        <translation>No GIF of this selection fits under %1, even at the lowest quality, size and rate. Choose a larger size or a shorter selection.</translation>
    </message>
    <message id="IDD_GIF_QUALITY">
        <source>Quality:</source>
        <translation>Quality:</translation>
    </message>
    <message id="IDD_GIF_QUALITY_TIP">
        <source>100 keeps the picture as it is; lower values give a smaller file with a little less detail (built-in encoder only)</source>
        <translation>100 keeps the picture as it is; lower values give a smaller file with a little less detail (built-in encoder only)</translation>
    </message>
    <message id="IDD_GIF_COLOURS">
        <source>Colours:</source>
        <translation>Colours:</translation>
    </message>
    <message id="IDD_GIF_COLOURS_TIP">
        <source>The most colours a frame may use, 2 to 256 (built-in encoder only)</source>
        <translation>The most colours a frame may use, 2 to 256 (built-in encoder only)</translation>
    </message>
</context>
</TS>
