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
        <source>Records the screen, trims the recording and saves it as an animated GIF or WebP image.

%1</source>
        <translation>Records the screen, trims the recording and saves it as an animated GIF or WebP image.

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
        <source>Frames %1–%2 (%3 to %4) · %5 frames · %6 s</source>
        <translation>Frames %1–%2 (%3 to %4) · %5 frames · %6 s</translation>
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
