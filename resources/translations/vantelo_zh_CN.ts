<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Vantelo</name>
    <message id="IDD_OK">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="IDD_CANCEL">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="IDD_CLOSE">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="IDD_ABOUT">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="IDD_HELP">
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message id="IDD_QUIT">
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message id="IDD_APP_HOME_PAGE">
        <source>Vantelo Home Page</source>
        <translation>Vantelo 主页</translation>
    </message>
    <message id="IDD_COMPANY_PAGE">
        <source>Company Home Page</source>
        <translation>开发者主页</translation>
    </message>
    <message id="IDD_PRIVACY_POLICY">
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message id="IDD_SUBMIT_TICKET">
        <source>Report a Problem</source>
        <translation>报告问题</translation>
    </message>
    <message id="IDD_RECORD">
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message id="IDD_PAUSE">
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message id="IDD_STOP">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="IDD_CUT">
        <source>Cut</source>
        <translation>剪辑</translation>
    </message>
    <message id="IDD_SAVE">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="IDD_FULL_SCREEN">
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message id="IDD_REGION">
        <source>Region</source>
        <translation>区域</translation>
    </message>
    <message id="IDD_FPS">
        <source>Frames per second</source>
        <translation>每秒帧数</translation>
    </message>
    <message id="IDD_INSTRUCTIONS">
        <source>Drag the red handles to choose the first and the last frame, then press Play to watch the selection.</source>
        <translation>拖动红色手柄选择第一帧和最后一帧，然后按“播放”查看所选内容。</translation>
    </message>
    <message id="IDD_RESOLUTION_EQUAL">
        <source>Original size</source>
        <translation>原始尺寸</translation>
    </message>
    <message id="IDD_RESOLUTION_CUSTOM">
        <source>Custom size</source>
        <translation>自定义尺寸</translation>
    </message>
    <message id="IDD_WIDTH">
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message id="IDD_HEIGHT">
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message id="IDD_KEEP_ASPECT_RATIO">
        <source>Keep aspect ratio</source>
        <translation>保持宽高比</translation>
    </message>
    <message id="IDD_FPS_EQUAL">
        <source>Original frame rate</source>
        <translation>原始帧率</translation>
    </message>
    <message id="IDD_FORCE_FPS">
        <source>Custom frame rate</source>
        <translation>自定义帧率</translation>
    </message>
    <message id="IDD_NOTE">
        <source>A higher frame rate gives smoother motion and a larger file.</source>
        <translation>帧率越高，动作越流畅，文件也越大。</translation>
    </message>
    <message id="IDD_GENERATE_GIF">
        <source>Export GIF</source>
        <translation>导出 GIF</translation>
    </message>
    <message id="IDD_LOW_FRAME_NUMBER">
        <source>Select at least three frames to export.</source>
        <translation>请至少选择三帧再导出。</translation>
    </message>
    <message id="IDD_INVALID_DIMENSION">
        <source>The width and the height must be whole numbers other than 0.</source>
        <translation>宽度和高度必须是不为 0 的整数。</translation>
    </message>
    <message id="IDD_GIF_SAVED_OK">
        <source>The GIF image was saved.</source>
        <translation>GIF 图像已保存。</translation>
    </message>
    <message id="IDD_PLAY">
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message id="IDD_TOOL_MISSING">
        <source>The encoder “%1” could not be started. Check that it is installed.</source>
        <translation>无法启动编码器“%1”。请检查它是否已安装。</translation>
    </message>
    <message id="IDD_TOOL_FAILED">
        <source>The encoder “%1” stopped with an error (%2). No image was made.</source>
        <translation>编码器“%1”因错误而停止（%2）。未生成图像。</translation>
    </message>
    <message id="IDD_NO_OUTPUT">
        <source>The encoder “%1” ended without making an image.</source>
        <translation>编码器“%1”已结束，但未生成图像。</translation>
    </message>
    <message id="IDD_MOVE_FAILED">
        <source>The image could not be saved as “%1”: %2.</source>
        <translation>无法将图像保存为“%1”：%2。</translation>
    </message>
    <message id="IDD_FRAMES_NOT_WRITTEN">
        <source>%1 of %2 frames could not be written to “%3”. The disk may be full. The Cut tab shows the recording, but only the written frames can be exported.</source>
        <translation>%2 帧中有 %1 帧无法写入“%3”。磁盘可能已满。“剪辑”标签页会显示录像，但只能导出已写入的帧。</translation>
    </message>
    <message id="IDD_FOLDER_NOT_USABLE">
        <source>The working folder “%1” cannot be used: something other than a folder is at its place. Move it away and export again.</source>
        <translation>无法使用工作文件夹“%1”：它的位置上是别的东西而不是文件夹。请将其移走后再导出。</translation>
    </message>
    <message id="IDD_INVALID_LOOP_COUNT">
        <source>The loop count must be a whole number from 0 to 65535 (0 loops forever).</source>
        <translation>循环次数必须是 0 到 65535 之间的整数（0 表示无限循环）。</translation>
    </message>
    <message id="IDD_PROGRESS_WORKING">
        <source>Working, please wait…</source>
        <translation>正在处理，请稍候…</translation>
    </message>
    <message id="IDD_PROGRESS_CANCEL">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="IDD_PROGRESS_PALETTE">
        <source>Choosing the colours of the GIF…</source>
        <translation>正在选择 GIF 的颜色…</translation>
    </message>
    <message id="IDD_PROGRESS_ENCODING_GIF">
        <source>Encoding the GIF…</source>
        <translation>正在编码 GIF…</translation>
    </message>
    <message id="IDD_PROGRESS_ENCODING_WEBP">
        <source>Encoding the WebP image (%1 frames)…</source>
        <translation>正在编码 WebP 图像（%1 帧）…</translation>
    </message>
    <message id="IDD_TOOL_NOT_FOUND">
        <source>The encoder “%1” was not found. Check that it is installed.</source>
        <translation>找不到编码器“%1”。请检查它是否已安装。</translation>
    </message>
    <message id="IDD_TOOL_NOT_EXECUTABLE">
        <source>The encoder “%1” cannot be run: the file in its place is not an executable program.</source>
        <translation>无法运行编码器“%1”：其位置上的文件不是可执行程序。</translation>
    </message>
    <message id="IDD_TOOL_ARGUMENTS_TOO_LONG">
        <source>The encoder “%1” could not be started: the list of frames is too long for the system. Select fewer frames and export again.</source>
        <translation>无法启动编码器“%1”：帧列表对系统来说太长。请选择较少的帧后再导出。</translation>
    </message>
    <message id="IDD_TOOL_NOT_STARTED">
        <source>The encoder “%1” could not be started: %2.</source>
        <translation>无法启动编码器“%1”：%2。</translation>
    </message>
    <message id="IDD_FRAMES_LEFT_OUT">
        <source>%1 of the %2 selected frames were left out because they are missing, unreadable or of another size.</source>
        <translation>所选 %2 帧中有 %1 帧因缺失、无法读取或尺寸不同而被略去。</translation>
    </message>
    <message id="IDD_ABOUT_TEXT">
        <source>Records the screen, edits the recording frame by frame and saves it as an animated GIF, WebP or APNG image or as an MP4 or WebM video.

%1</source>
        <translation>录制屏幕，逐帧编辑录像，并将其保存为 GIF、WebP 或 APNG 动画图像，或 MP4、WebM 视频。

%1</translation>
    </message>
    <message id="IDD_WEBP_GROUP">
        <source>Animated WebP image</source>
        <translation>WebP 动画图像</translation>
    </message>
    <message id="IDD_WEBP_LOOPS">
        <source>Loops (0 = forever):</source>
        <translation>循环次数（0 = 无限）：</translation>
    </message>
    <message id="IDD_WEBP_EXPORT">
        <source>Export WebP</source>
        <translation>导出 WebP</translation>
    </message>
    <message id="IDD_WEBP_SAVED_OK">
        <source>The WebP image was saved as “%1”.</source>
        <translation>WebP 图像已保存为“%1”。</translation>
    </message>
    <message id="IDD_GIF_SAVED_AS">
        <source>The GIF image was saved as “%1”.</source>
        <translation>GIF 图像已保存为“%1”。</translation>
    </message>
    <message id="IDD_GIF_ENCODER">
        <source>Encoder:</source>
        <translation>编码器：</translation>
    </message>
    <message id="IDD_GIF_ENCODER_FFMPEG">
        <source>ffmpeg (three runs)</source>
        <translation>ffmpeg（三遍）</translation>
    </message>
    <message id="IDD_GIF_ENCODER_BUILT_IN">
        <source>Built-in</source>
        <translation>内置</translation>
    </message>
    <message id="IDD_GIF_ENCODER_BUILT_IN_TIP">
        <source>Sharper, smaller, faster</source>
        <translation>更清晰、更小、更快</translation>
    </message>
    <message id="IDD_GIF_DITHER">
        <source>Dither</source>
        <translation>抖动</translation>
    </message>
    <message id="IDD_GIF_DITHER_TIP">
        <source>Mixes palette colours so that gradients and photos do not show bands (built-in encoder only)</source>
        <translation>混合调色板颜色，使渐变和照片不出现色带（仅限内置编码器）</translation>
    </message>
    <message id="IDD_GIF_FRAME_UNREADABLE">
        <source>Frame %1 of the selection cannot be read.</source>
        <translation>无法读取所选内容的第 %1 帧。</translation>
    </message>
    <message id="IDD_GIF_WRITE_FAILED">
        <source>The GIF cannot be written: %1</source>
        <translation>无法写入 GIF：%1</translation>
    </message>
    <message id="IDD_JOURNAL_NOT_CREATED">
        <source>This recording cannot be kept on the disk (%1). It is held in memory only and ends when its memory budget is reached.</source>
        <translation>此录像无法保存在磁盘上（%1）。它只保存在内存中，达到内存上限时结束。</translation>
    </message>
    <message id="IDD_JOURNAL_STOPPED">
        <source>The recording can no longer be kept on the disk (%1). Nothing captured so far is lost; the recording goes on in memory and ends when its memory budget is reached.</source>
        <translation>录像无法再保存在磁盘上（%1）。已捕获的内容不会丢失；录制会在内存中继续，达到内存上限时结束。</translation>
    </message>
    <message id="IDD_DISK_SPACE_LOW">
        <source>The recording was stopped: less than %1 MiB is free on the disk that keeps it.</source>
        <translation>录制已停止：保存录像的磁盘可用空间不足 %1 MiB。</translation>
    </message>
    <message id="IDD_RECOVER_QUESTION">
        <source>Recover the unfinished recording?</source>
        <translation>恢复未完成的录像？</translation>
    </message>
    <message id="IDD_RECOVER_DETAILS">
        <source>A recording started %1 was not finished: %2 frames, %3 seconds. Recover it to trim and save it, or discard it.</source>
        <translation>于 %1 开始的一段录像未完成：%2 帧，%3 秒。恢复它以剪辑并保存，或将其丢弃。</translation>
    </message>
    <message id="IDD_RECOVER">
        <source>Recover</source>
        <translation>恢复</translation>
    </message>
    <message id="IDD_DISCARD">
        <source>Discard</source>
        <translation>丢弃</translation>
    </message>
    <message id="IDD_JOURNAL_UNREADABLE">
        <source>An unfinished recording cannot be read (%1). It was set aside as %2.</source>
        <translation>无法读取一段未完成的录像（%1）。它已被另存为 %2。</translation>
    </message>
    <message id="IDD_FRAMES_DAMAGED">
        <source>%1 of %2 frames of the recording are damaged and cannot be read: they were left out. The other frames were saved to “%3”.</source>
        <translation>录像的 %2 帧中有 %1 帧已损坏、无法读取，已被略去。其他帧已保存到“%3”。</translation>
    </message>
    <message id="IDD_PROGRESS_GIF_FRAMES">
        <source>Encoding the GIF: %1 of %2 frames…</source>
        <translation>正在编码 GIF：第 %1 帧，共 %2 帧…</translation>
    </message>
    <message id="IDD_PROGRESS_WEBP_SCALING">
        <source>Scaling the frames for the WebP: %1 of %2…</source>
        <translation>正在为 WebP 缩放帧：%1 / %2…</translation>
    </message>
    <message id="IDD_GIF_RATE_CAPPED">
        <source>The GIF plays at %1 fps, the most viewers show: frames are left out evenly.</source>
        <translation>GIF 以 %1 fps 播放，这是多数查看器能显示的最高帧率：会均匀地略去一些帧。</translation>
    </message>
    <message id="IDD_RATE_OF_RECORDING">
        <source>Plays at %1 fps, the recording’s own rate: no frame is shown twice.</source>
        <translation>以 %1 fps 播放，即录像本身的帧率：没有帧会显示两次。</translation>
    </message>
    <message id="IDD_WEBP_SCALE_FAILED">
        <source>The frames for the WebP cannot be written to “%1”. The disk may be full.</source>
        <translation>无法将 WebP 的帧写入“%1”。磁盘可能已满。</translation>
    </message>
    <message id="IDD_SHARE_ASK_AGAIN">
        <source>Share the Screen Again…</source>
        <translation>重新共享屏幕…</translation>
    </message>
    <message id="IDD_SHARE_ENDED_RECORDING">
        <source>The recording was stopped and every frame so far was kept. %1</source>
        <translation>录制已停止，目前为止的所有帧都已保留。%1</translation>
    </message>
    <message id="IDD_TRAY_RECORD">
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message id="IDD_TRAY_PAUSE">
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message id="IDD_TRAY_STOP">
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message id="IDD_TRAY_SHOW">
        <source>Show Vantelo</source>
        <translation>显示 Vantelo</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_SAVING">
        <source>The last recording's frames are still being written. Record again once they are written.</source>
        <translation>上一段录像的帧仍在写入。写入完成后再录制。</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_EXPORTING">
        <source>An export is running. Record again once it has ended.</source>
        <translation>正在导出。导出结束后再录制。</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_RECORDING">
        <source>A recording is already running.</source>
        <translation>已经在录制了。</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_DIALOG">
        <source>Vantelo's window is waiting for an answer. Answer it, then record.</source>
        <translation>Vantelo 的窗口正在等待回答。请先回答，然后再录制。</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_SOURCE">
        <source>The screen cannot be recorded now.</source>
        <translation>现在无法录制屏幕。</translation>
    </message>
    <message id="IDD_REMOTE_NOT_RECORDING">
        <source>Vantelo is not recording.</source>
        <translation>Vantelo 没有在录制。</translation>
    </message>
    <message id="IDD_TRIM_SELECTION">
        <source>Frames %1–%2 (%3 to %4) · %5 frames · %6 s of %7 frames · %8 s</source>
        <translation>第 %1–%2 帧（%3 至 %4）· %5 帧 · %6 秒 / 共 %7 帧 · %8 秒</translation>
    </message>
    <message id="IDD_TRIM_NO_FRAME">
        <source>No frame selected</source>
        <translation>未选择任何帧</translation>
    </message>
    <message id="IDD_TRIM_PLAYING">
        <source>Playing frame %1 · %2</source>
        <translation>正在播放第 %1 帧 · %2</translation>
    </message>
    <message id="IDD_FEEDBACK_TIME_FRAMES">
        <source>%1 · %2 frames</source>
        <translation>%1 · %2 帧</translation>
    </message>
    <message id="IDD_FEEDBACK_RECORDING">
        <source>Recording %1</source>
        <translation>正在录制 %1</translation>
    </message>
    <message id="IDD_FEEDBACK_PAUSED">
        <source>Paused at %1</source>
        <translation>已暂停于 %1</translation>
    </message>
    <message id="IDD_FEEDBACK_FULL_SCREEN">
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message id="IDD_FEEDBACK_REGION">
        <source>Region %1 × %2</source>
        <translation>区域 %1 × %2</translation>
    </message>
    <message id="IDD_FEEDBACK_IDLE">
        <source>%1 · %2 fps</source>
        <translation>%1 · %2 fps</translation>
    </message>
    <message id="IDD_QUIT_UNEXPORTED_TITLE">
        <source>Quit without exporting the recording?</source>
        <translation>不导出录像就退出？</translation>
    </message>
    <message id="IDD_QUIT_UNEXPORTED">
        <source>The recording has not been saved as an image. If you quit now, it is lost: the next time Vantelo starts, it deletes the frames and does not offer the recording back.</source>
        <translation>录像尚未保存为图像。如果现在退出，它将丢失：下次启动 Vantelo 时，会删除这些帧，且不再提供恢复。</translation>
    </message>
    <message id="IDD_GIF_IMAGES">
        <source>GIF images</source>
        <translation>GIF 图像</translation>
    </message>
    <message id="IDD_WEBP_IMAGES">
        <source>WebP images</source>
        <translation>WebP 图像</translation>
    </message>
    <message id="IDD_REPLACE_QUESTION">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1”已存在。要替换它吗？</translation>
    </message>
    <message id="IDD_REPLACE">
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message id="IDD_OPEN_FOLDER">
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message id="IDD_START_DELAY">
        <source>Start Delay</source>
        <translation>开始延时</translation>
    </message>
    <message id="IDD_START_DELAY_NONE">
        <source>No Delay</source>
        <translation>无延时</translation>
    </message>
    <message id="IDD_START_DELAY_SECONDS">
        <source>%1 Seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message id="IDD_FEEDBACK_COUNTDOWN">
        <source>Recording starts in %1 s (Record again to cancel)</source>
        <translation>录制将在 %1 秒后开始（再次点击“录制”可取消）</translation>
    </message>
    <message id="IDD_MEMORY_BUDGET_REACHED">
        <source>The recording stopped: it reached its memory limit of %1 MiB. All %2 frames recorded until then are kept.</source>
        <translation>录制已停止：已达到 %1 MiB 的内存上限。此前录制的全部 %2 帧都已保留。</translation>
    </message>
    <message id="IDD_EMPTY_REGION">
        <source>The region has no width or no height, so there is nothing to record. Choose a larger region, then record.</source>
        <translation>该区域没有宽度或高度，无可录制。请选择更大的区域，然后录制。</translation>
    </message>
    <message id="IDD_TRY_AGAIN">
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message id="IDD_RECORDING_KEPT">
        <source>The connection to the display broke during the last recording. Its %1 frames were kept in “%2”.</source>
        <translation>上次录制期间与显示器的连接中断。其 %1 帧已保留在“%2”中。</translation>
    </message>
    <message id="IDD_SHOW_POINTER">
        <source>Show Pointer</source>
        <translation>显示指针</translation>
    </message>
    <message id="IDD_SHOW_POINTER_TIP">
        <source>Records the mouse pointer in the frames. Where the desktop shares the screen, this takes effect with the next share.</source>
        <translation>在帧中录制鼠标指针。若屏幕由桌面共享，则在下次共享时生效。</translation>
    </message>
    <message id="IDD_ERROR">
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message id="IDD_SUCCESS">
        <source>Success</source>
        <translation>完成</translation>
    </message>
    <message id="IDD_SAVE_GIF_TITLE">
        <source>Select a folder to save the GIF image</source>
        <translation>选择保存 GIF 图像的文件夹</translation>
    </message>
    <message id="IDD_SAVE_WEBP_TITLE">
        <source>Select a folder to save the WebP image</source>
        <translation>选择保存 WebP 图像的文件夹</translation>
    </message>
    <message id="IDD_ABOUT_APP">
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message id="IDD_HELP_APP">
        <source>%1 Help</source>
        <translation>%1 帮助</translation>
    </message>
    <message id="IDD_QUIT_APP">
        <source>Quit %1</source>
        <translation>退出 %1</translation>
    </message>
    <message id="IDD_HOW_TO_TITLE">
        <source>How to Select a Region</source>
        <translation>如何选择区域</translation>
    </message>
    <message id="IDD_HOW_TO_HEADING">
        <source>Select the part of the screen to record</source>
        <translation>选择要录制的屏幕部分</translation>
    </message>
    <message id="IDD_HOW_TO_STEPS">
        <source>A blue rectangle appears in the middle of the screen.&lt;ul&gt;&lt;li&gt;Drag one of the &lt;b&gt;green squares&lt;/b&gt; at its corners to resize it.&lt;/li&gt;&lt;li&gt;Click the &lt;b&gt;red square&lt;/b&gt; with the cross in its middle when the rectangle is right.&lt;/li&gt;&lt;li&gt;Press &lt;b&gt;Esc&lt;/b&gt; to keep the rectangle as it is shown.&lt;/li&gt;&lt;/ul&gt;Recording then takes only what lies inside the rectangle.</source>
        <translation>屏幕中央会出现一个蓝色矩形。&lt;ul&gt;&lt;li&gt;拖动其四角的&lt;b&gt;绿色方块&lt;/b&gt;来调整大小。&lt;/li&gt;&lt;li&gt;矩形合适后，点击中间带十字的&lt;b&gt;红色方块&lt;/b&gt;。&lt;/li&gt;&lt;li&gt;按 &lt;b&gt;Esc&lt;/b&gt; 保持矩形当前的样子。&lt;/li&gt;&lt;/ul&gt;之后只录制矩形内的内容。</translation>
    </message>
    <message id="IDD_HOW_TO_DONT_SHOW">
        <source>&amp;Don't show this again</source>
        <translation>不再显示(&amp;D)</translation>
    </message>
    <message id="IDD_SELECTION_RANGE">
        <source>Selection range</source>
        <translation>选择范围</translation>
    </message>
    <message id="IDD_SELECTION_START">
        <source>Start of selection</source>
        <translation>选择起点</translation>
    </message>
    <message id="IDD_SELECTION_END">
        <source>End of selection</source>
        <translation>选择终点</translation>
    </message>
    <message id="IDD_NO_VIDEO">
        <source>No Video</source>
        <translation>无视频</translation>
    </message>
    <message id="IDD_APP_DESCRIPTION">
        <source>Records the screen, trims the recording and saves it as an animated GIF or WebP image.</source>
        <translation>录制屏幕，剪辑录像，并将其保存为 GIF 或 WebP 动画图像。</translation>
    </message>
    <message id="IDD_CLI_TEXT_KEYS">
        <source>Show the interface text keys instead of the texts.</source>
        <translation>显示界面文本的键，而不是文本。</translation>
    </message>
    <message id="IDD_CLI_SCREEN_SOURCE">
        <source>Record through NAME: x11, portal or none (default: what the desktop offers; also VANTELO_SCREEN_SOURCE).</source>
        <translation>通过 NAME 录制：x11、portal 或 none（默认：桌面提供的方式；也可用 VANTELO_SCREEN_SOURCE）。</translation>
    </message>
    <message id="IDD_CLI_RECORD">
        <source>Start or resume recording in the running Vantelo.</source>
        <translation>在运行中的 Vantelo 里开始或继续录制。</translation>
    </message>
    <message id="IDD_CLI_PAUSE">
        <source>Pause the running Vantelo's recording.</source>
        <translation>暂停运行中的 Vantelo 的录制。</translation>
    </message>
    <message id="IDD_CLI_STOP">
        <source>Stop the running Vantelo's recording; its window comes back.</source>
        <translation>停止运行中的 Vantelo 的录制；其窗口会重新出现。</translation>
    </message>
    <message id="IDD_ABOUT_VERSION">
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message id="IDD_ABOUT_LICENCE">
        <source>Vantelo is free software: you may share and change it under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Vantelo 是自由软件：您可以依据 GNU 通用公共许可证第 3 版或任何更高版本（GPL-3.0-or-later）分享和修改它。本软件不提供任何担保。</translation>
    </message>
    <message id="IDD_ABOUT_LIBRARIES">
        <source>Built on these libraries:</source>
        <translation>基于以下库构建：</translation>
    </message>
    <message id="IDD_ABOUT_AS_BUILT_BY_DEBIAN">
        <source>%1 as built by Debian</source>
        <translation>Debian 构建版为 %1</translation>
    </message>
    <message id="IDD_KEYBOARD_SHORTCUTS">
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message id="IDD_SHORTCUT_ANYWHERE">
        <source>%1 (anywhere on the desktop)</source>
        <translation>%1（在桌面任何地方）</translation>
    </message>
    <message id="IDD_SHORTCUT_PLAY_PAUSE">
        <source>Play or pause the selection (Cut tab)</source>
        <translation>播放或暂停所选内容（“剪辑”标签页）</translation>
    </message>
    <message id="IDD_LINK_NOT_OPENED">
        <source>The page “%1” could not be opened: the desktop has no web browser for it. Copy the address into a browser.</source>
        <translation>无法打开页面“%1”：桌面没有可以打开它的网页浏览器。请将地址复制到浏览器中。</translation>
    </message>
    <message id="IDD_FOLDER_NOT_OPENED">
        <source>The folder “%1” could not be opened: the desktop has no file manager for it.</source>
        <translation>无法打开文件夹“%1”：桌面没有可以打开它的文件管理器。</translation>
    </message>
    <message id="IDD_SHORTCUT_COMMAND">
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message id="IDD_SHORTCUT_KEYS">
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message id="IDD_STARTUP_FOLDER_FAILED">
        <source>Error #%1. Application will exit.</source>
        <translation>错误 #%1。应用程序将退出。</translation>
    </message>
    <message id="IDD_TRIM_PAUSED">
        <source>Paused at frame %1 · %2</source>
        <translation>已暂停于第 %1 帧 · %2</translation>
    </message>
    <message id="IDD_FILMSTRIP">
        <source>Filmstrip</source>
        <translation>胶片条</translation>
    </message>
    <message id="IDD_FILMSTRIP_SMALLER">
        <source>Smaller thumbnails</source>
        <translation>缩小缩略图</translation>
    </message>
    <message id="IDD_FILMSTRIP_LARGER">
        <source>Larger thumbnails</source>
        <translation>放大缩略图</translation>
    </message>
    <message id="IDD_CROP">
        <source>Crop…</source>
        <translation>裁剪…</translation>
    </message>
    <message id="IDD_REMOVE_CROP">
        <source>Remove Crop</source>
        <translation>移除裁剪</translation>
    </message>
    <message id="IDD_CROP_HINT">
        <source>Drag on the picture to choose the part every export keeps; drag its corners to resize it. Return applies, Esc cancels.</source>
        <translation>在画面上拖动，选出每次导出保留的部分；拖动其四角可调整大小。Return 应用，Esc 取消。</translation>
    </message>
    <message id="IDD_CROP_ASPECT">
        <source>Shape:</source>
        <translation>形状：</translation>
    </message>
    <message id="IDD_CROP_FREE">
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message id="IDD_CROP_X">
        <source>X:</source>
        <translation>X：</translation>
    </message>
    <message id="IDD_CROP_Y">
        <source>Y:</source>
        <translation>Y：</translation>
    </message>
    <message id="IDD_CROP_APPLY">
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message id="IDD_SCREEN_X11_NOT_IN_WAYLAND">
        <source>This Wayland session offers no X11 access (XWayland), so Vantelo cannot see the screen through X11.</source>
        <translation>此 Wayland 会话不提供 X11 访问（XWayland），因此 Vantelo 无法通过 X11 看到屏幕。</translation>
    </message>
    <message id="IDD_SCREEN_X11_NOT_CONNECTED">
        <source>Vantelo cannot connect to the X server (DISPLAY “%1”), so it cannot see the screen.</source>
        <translation>Vantelo 无法连接到 X 服务器（DISPLAY“%1”），因此看不到屏幕。</translation>
    </message>
    <message id="IDD_SCREEN_X11_DEPTH">
        <source>The X server's screen has a colour depth Vantelo cannot record (it needs 24 or 32 bits a pixel).</source>
        <translation>X 服务器屏幕的色深 Vantelo 无法录制（需要每像素 24 或 32 位）。</translation>
    </message>
    <message id="IDD_SCREEN_X11_XWAYLAND">
        <source>This is a Wayland session: through XWayland Vantelo sees only X11 windows, not the desktop. To record the screen, log in to an X11 session.</source>
        <translation>这是 Wayland 会话：通过 XWayland，Vantelo 只能看到 X11 窗口，看不到桌面。要录制屏幕，请登录 X11 会话。</translation>
    </message>
    <message id="IDD_SCREEN_X11_LOST">
        <source>The connection to the X server was lost, so Vantelo can no longer see the screen.</source>
        <translation>与 X 服务器的连接已断开，Vantelo 无法再看到屏幕。</translation>
    </message>
    <message id="IDD_SCREEN_SOURCE_OFF">
        <source>Screen capture is turned off (screen source “none” was asked for).</source>
        <translation>屏幕捕获已关闭（请求了屏幕来源“none”）。</translation>
    </message>
    <message id="IDD_SCREEN_SOURCE_UNKNOWN">
        <source>There is no screen source called “%1”; the known ones are x11, portal and none.</source>
        <translation>没有名为“%1”的屏幕来源；已知的有 x11、portal 和 none。</translation>
    </message>
    <message id="IDD_SCREEN_NO_DESKTOP">
        <source>Vantelo finds no desktop whose screen it can record.</source>
        <translation>Vantelo 找不到可以录制其屏幕的桌面。</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_DECLINED">
        <source>The screen was not shared: the desktop's sharing dialog was declined or closed. Vantelo cannot record until it may share the screen.</source>
        <translation>屏幕未共享：桌面的共享对话框被拒绝或关闭。在获准共享屏幕之前，Vantelo 无法录制。</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_SESSION_FAILED">
        <source>The desktop could not open a screen-sharing session, so Vantelo cannot record the screen.</source>
        <translation>桌面无法打开屏幕共享会话，因此 Vantelo 无法录制屏幕。</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_CHOOSE_FAILED">
        <source>The desktop could not choose the screen, so Vantelo cannot record the screen.</source>
        <translation>桌面无法选择屏幕，因此 Vantelo 无法录制屏幕。</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_START_FAILED">
        <source>The desktop could not start sharing the screen, so Vantelo cannot record the screen.</source>
        <translation>桌面无法开始共享屏幕，因此 Vantelo 无法录制屏幕。</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_STREAM_FAILED">
        <source>The desktop could not open the screen's video stream, so Vantelo cannot record the screen.</source>
        <translation>桌面无法打开屏幕的视频流，因此 Vantelo 无法录制屏幕。</translation>
    </message>
    <message id="IDD_SCREEN_NO_PORTAL">
        <source>This desktop offers no screen-sharing portal (xdg-desktop-portal with ScreenCast), so Vantelo cannot record the screen. Install the portal of your desktop and log in again.</source>
        <translation>此桌面不提供屏幕共享门户（带 ScreenCast 的 xdg-desktop-portal），因此 Vantelo 无法录制屏幕。请安装您桌面的门户并重新登录。</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_ENDED">
        <source>Screen sharing was stopped from the desktop, so Vantelo can no longer record the screen.</source>
        <translation>屏幕共享已在桌面上停止，Vantelo 无法再录制屏幕。</translation>
    </message>
    <message id="IDD_SCREEN_PORTAL_WAITING">
        <source>Waiting for the desktop to share the screen.</source>
        <translation>正在等待桌面共享屏幕。</translation>
    </message>
    <message id="IDD_SCREEN_PIPEWIRE_FAILED">
        <source>Vantelo could not receive the shared screen from PipeWire.</source>
        <translation>Vantelo 无法从 PipeWire 接收共享的屏幕。</translation>
    </message>
    <message id="IDD_SCREEN_REASON_SYSTEM_MESSAGE">
        <source>%1 The desktop says: “%2”</source>
        <translation>%1 桌面提示：“%2”</translation>
    </message>
    <message id="IDD_FILE_TYPE_FOLDER">
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message id="IDD_CLI_HELP">
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message id="IDD_CLI_HELP_ALL">
        <source>Displays help including Qt specific options.</source>
        <translation>显示帮助，包括 Qt 专用选项。</translation>
    </message>
    <message id="IDD_CLI_NOT_RUNNING">
        <source>not running; %1 needs a running Vantelo.</source>
        <translation>未在运行；%1 需要一个正在运行的 Vantelo。</translation>
    </message>
    <message id="IDD_CLI_LOCK_FAILED">
        <source>cannot take the one-instance lock: %1</source>
        <translation>无法获取单实例锁：%1</translation>
    </message>
    <message id="IDD_CLI_NOT_REACHED">
        <source>the running Vantelo could not be reached (%1). It holds %2; is XDG_RUNTIME_DIR the same as its own?</source>
        <translation>无法联系正在运行的 Vantelo（%1）。它持有 %2；XDG_RUNTIME_DIR 与它的相同吗？</translation>
    </message>
    <message id="IDD_EDIT_UNDO">
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message id="IDD_EDIT_REDO">
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message id="IDD_EDIT_DELETE_FRAMES">
        <source>Delete Frames</source>
        <translation>删除帧</translation>
    </message>
    <message id="IDD_EDIT_DUPLICATE">
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message id="IDD_EDIT_REVERSE">
        <source>Reverse</source>
        <translation>倒放</translation>
    </message>
    <message id="IDD_EDIT_BOUNCE">
        <source>Bounce</source>
        <translation>往返</translation>
    </message>
    <message id="IDD_EDIT_SPEED">
        <source>Speed…</source>
        <translation>速度…</translation>
    </message>
    <message id="IDD_EDIT_FRAME_DURATION">
        <source>Frame Duration…</source>
        <translation>帧时长…</translation>
    </message>
    <message id="IDD_EDIT_REMOVE_DUPLICATES">
        <source>Remove Duplicates…</source>
        <translation>移除重复帧…</translation>
    </message>
    <message id="IDD_EDIT_TRIM_STILL_ENDS">
        <source>Trim Still Ends</source>
        <translation>裁掉静止的首尾</translation>
    </message>
    <message id="IDD_EDIT_UNDO_NAMED">
        <source>Undo %1</source>
        <translation>撤销“%1”</translation>
    </message>
    <message id="IDD_EDIT_REDO_NAMED">
        <source>Redo %1</source>
        <translation>重做“%1”</translation>
    </message>
    <message id="IDD_EDIT_SPEED_PROMPT">
        <source>The selected frames play this many times as fast:</source>
        <translation>所选帧以此倍速播放：</translation>
    </message>
    <message id="IDD_EDIT_DURATION_PROMPT">
        <source>Each selected frame shows for:</source>
        <translation>每个所选帧显示时长：</translation>
    </message>
    <message id="IDD_EDIT_DUPLICATES_PROMPT">
        <source>Drop the frames that differ from the frame kept before them by at most this share of their pixels (0 % drops only identical frames):</source>
        <translation>移除与前一保留帧相差不超过此像素比例的帧（0 % 只移除完全相同的帧）：</translation>
    </message>
    <message id="IDD_EDIT_COMPARING_FRAMES">
        <source>Comparing frames…</source>
        <translation>正在比较帧…</translation>
    </message>
    <message id="IDD_MP4_VIDEOS">
        <source>MP4 videos</source>
        <translation>MP4 视频</translation>
    </message>
    <message id="IDD_SAVE_MP4_TITLE">
        <source>Select a folder to save the MP4 video</source>
        <translation>选择保存 MP4 视频的文件夹</translation>
    </message>
    <message id="IDD_MP4_SAVED_OK">
        <source>The MP4 video was saved as “%1”.</source>
        <translation>MP4 视频已保存为“%1”。</translation>
    </message>
    <message id="IDD_MP4_EXPORT">
        <source>Export MP4</source>
        <translation>导出 MP4</translation>
    </message>
    <message id="IDD_WEBM_VIDEOS">
        <source>WebM videos</source>
        <translation>WebM 视频</translation>
    </message>
    <message id="IDD_SAVE_WEBM_TITLE">
        <source>Select a folder to save the WebM video</source>
        <translation>选择保存 WebM 视频的文件夹</translation>
    </message>
    <message id="IDD_WEBM_SAVED_OK">
        <source>The WebM video was saved as “%1”.</source>
        <translation>WebM 视频已保存为“%1”。</translation>
    </message>
    <message id="IDD_WEBM_EXPORT">
        <source>Export WebM</source>
        <translation>导出 WebM</translation>
    </message>
    <message id="IDD_APNG_IMAGES">
        <source>APNG animations</source>
        <translation>APNG 动画</translation>
    </message>
    <message id="IDD_SAVE_APNG_TITLE">
        <source>Select a folder to save the APNG animation</source>
        <translation>选择保存 APNG 动画的文件夹</translation>
    </message>
    <message id="IDD_APNG_SAVED_OK">
        <source>The APNG animation was saved as “%1”.</source>
        <translation>APNG 动画已保存为“%1”。</translation>
    </message>
    <message id="IDD_APNG_EXPORT">
        <source>Export APNG</source>
        <translation>导出 APNG</translation>
    </message>
    <message id="IDD_PROGRESS_VIDEO_FRAMES">
        <source>Encoding: %1 of %2 frames…</source>
        <translation>正在编码：第 %1 帧，共 %2 帧…</translation>
    </message>
    <message id="IDD_VIDEO_ENCODER_MISSING">
        <source>This system’s libavcodec has no encoder for %1. Install one (for example the full libavcodec package) and export again.</source>
        <translation>此系统的 libavcodec 没有 %1 编码器。请安装一个（例如完整的 libavcodec 软件包）后重新导出。</translation>
    </message>
    <message id="IDD_VIDEO_WRITE_FAILED">
        <source>The file cannot be written: %1</source>
        <translation>无法写入文件：%1</translation>
    </message>
    <message id="IDD_VIDEO_ENCODE_FAILED">
        <source>The video cannot be encoded: %1</source>
        <translation>无法编码视频：%1</translation>
    </message>
    <message id="IDD_FORMAT_GROUP">
        <source>Export as</source>
        <translation>导出为</translation>
    </message>
    <message id="IDD_FORMAT">
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message id="IDD_FORMAT_EXPORT">
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message id="IDD_FORMAT_GIF_NOTE">
        <source>Plays everywhere, up to 256 colours a frame. Its encoder and dithering are set above.</source>
        <translation>随处可播放，每帧最多 256 色。编码器和抖动在上方设置。</translation>
    </message>
    <message id="IDD_FORMAT_WEBP_NOTE">
        <source>Full colour and smaller than a GIF; plays in browsers. Its loop count is set above.</source>
        <translation>全彩且比 GIF 小；可在浏览器中播放。循环次数在上方设置。</translation>
    </message>
    <message id="IDD_FORMAT_MP4_NOTE">
        <source>H.264 video: the smallest file; plays in browsers and chat apps.</source>
        <translation>H.264 视频：文件最小；可在浏览器和聊天应用中播放。</translation>
    </message>
    <message id="IDD_FORMAT_WEBM_NOTE">
        <source>VP9 or AV1 video for web pages.</source>
        <translation>用于网页的 VP9 或 AV1 视频。</translation>
    </message>
    <message id="IDD_FORMAT_APNG_NOTE">
        <source>Lossless full-colour animation; plays in browsers.</source>
        <translation>无损全彩动画；可在浏览器中播放。</translation>
    </message>
    <message id="IDD_VIDEO_CODEC">
        <source>Codec:</source>
        <translation>编解码器：</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY">
        <source>Quality:</source>
        <translation>质量：</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY_HIGH">
        <source>High</source>
        <translation>高</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY_MEDIUM">
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message id="IDD_VIDEO_QUALITY_SMALL">
        <source>Small file</source>
        <translation>小文件</translation>
    </message>
    <message id="IDD_VIDEO_HARDWARE">
        <source>Encode on the graphics card when it can</source>
        <translation>可用时使用显卡编码</translation>
    </message>
    <message id="IDD_WEBP_ENCODER">
        <source>Encoder:</source>
        <translation>编码器：</translation>
    </message>
    <message id="IDD_WEBP_ENCODER_IMG2WEBP">
        <source>img2webp (default)</source>
        <translation>img2webp（默认）</translation>
    </message>
    <message id="IDD_WEBP_ENCODER_BUILT_IN">
        <source>Built-in</source>
        <translation>内置</translation>
    </message>
    <message id="IDD_WEBP_ENCODER_BUILT_IN_TIP">
        <source>Faster on every core, lossless or lossy</source>
        <translation>在所有核心上更快，无损或有损</translation>
    </message>
    <message id="IDD_WEBP_LOSSLESS">
        <source>Lossless</source>
        <translation>无损</translation>
    </message>
    <message id="IDD_WEBP_LOSSY">
        <source>Lossy</source>
        <translation>有损</translation>
    </message>
    <message id="IDD_WEBP_QUALITY">
        <source>Quality:</source>
        <translation>质量：</translation>
    </message>
    <message id="IDD_PROGRESS_WEBP_FRAMES">
        <source>Encoding the WebP: %1 of %2 frames…</source>
        <translation>正在编码 WebP：第 %1 帧，共 %2 帧…</translation>
    </message>
    <message id="IDD_WEBP_WRITE_FAILED">
        <source>The WebP cannot be written: %1</source>
        <translation>无法写入 WebP：%1</translation>
    </message>
    <message id="IDD_SIZE_ESTIMATE_TIP">
        <source>The file’s size as estimated from a sample of its frames, encoded with the chosen settings</source>
        <translation>根据按所选设置编码的部分帧样本估算的文件大小</translation>
    </message>
    <message id="IDD_SIZE_ESTIMATING">
        <source>Estimating…</source>
        <translation>正在估算…</translation>
    </message>
    <message id="IDD_SIZE_ESTIMATE">
        <source>About %1</source>
        <translation>约 %1</translation>
    </message>
    <message id="IDD_COPY_TO_CLIPBOARD">
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message id="IDD_CLIPBOARD_FAILED">
        <source>The file “%1” could not be read to put it on the clipboard.</source>
        <translation>无法读取文件“%1”以将其放入剪贴板。</translation>
    </message>
    <message id="IDD_FIT_UNDER">
        <source>Fit GIF Under…</source>
        <translation>将 GIF 限制在大小以内…</translation>
    </message>
    <message id="IDD_FIT_UNDER_TITLE">
        <source>Fit GIF Under a Size</source>
        <translation>将 GIF 限制在指定大小以内</translation>
    </message>
    <message id="IDD_FIT_UNDER_PROMPT">
        <source>Largest file size in MB:</source>
        <translation>最大文件大小（MB）：</translation>
    </message>
    <message id="IDD_PROGRESS_FIT_SEARCH">
        <source>Finding settings for a GIF under %1…</source>
        <translation>正在查找小于 %1 的 GIF 设置…</translation>
    </message>
    <message id="IDD_FIT_UNDER_CHOSE">
        <source>Fitted under %1: quality %2, %3 × %4 pixels, %5 fps.</source>
        <translation>已限制在 %1 以内：质量 %2，%3 × %4 像素，%5 帧/秒。</translation>
    </message>
    <message id="IDD_FIT_UNDER_IMPOSSIBLE">
        <source>No GIF of this selection fits under %1, even at the lowest quality, size and rate. Choose a larger size or a shorter selection.</source>
        <translation>即使使用最低的质量、尺寸和帧率，此选区的 GIF 也无法小于 %1。请选择更大的大小或更短的选区。</translation>
    </message>
    <message id="IDD_GIF_QUALITY">
        <source>Quality:</source>
        <translation>质量：</translation>
    </message>
    <message id="IDD_GIF_QUALITY_TIP">
        <source>100 keeps the picture as it is; lower values give a smaller file with a little less detail (built-in encoder only)</source>
        <translation>100 保持画面原样；数值越低文件越小，细节略少（仅限内置编码器）</translation>
    </message>
    <message id="IDD_GIF_COLOURS">
        <source>Colours:</source>
        <translation>颜色：</translation>
    </message>
    <message id="IDD_GIF_COLOURS_TIP">
        <source>The most colours a frame may use, 2 to 256 (built-in encoder only)</source>
        <translation>每帧最多可用的颜色数，2 到 256（仅限内置编码器）</translation>
    </message>
</context>
</TS>
