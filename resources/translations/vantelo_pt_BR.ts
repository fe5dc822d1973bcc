<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Vantelo</name>
    <message id="IDD_OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="IDD_CANCEL">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="IDD_CLOSE">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="IDD_ABOUT">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="IDD_HELP">
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message id="IDD_QUIT">
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message id="IDD_APP_HOME_PAGE">
        <source>Vantelo Home Page</source>
        <translation>Site do Vantelo</translation>
    </message>
    <message id="IDD_COMPANY_PAGE">
        <source>Company Home Page</source>
        <translation>Site dos desenvolvedores</translation>
    </message>
    <message id="IDD_PRIVACY_POLICY">
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message id="IDD_SUBMIT_TICKET">
        <source>Report a Problem</source>
        <translation>Relatar um problema</translation>
    </message>
    <message id="IDD_RECORD">
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message id="IDD_PAUSE">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="IDD_STOP">
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message id="IDD_CUT">
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message id="IDD_SAVE">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="IDD_FULL_SCREEN">
        <source>Full Screen</source>
        <translation>Tela inteira</translation>
    </message>
    <message id="IDD_REGION">
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message id="IDD_FPS">
        <source>Frames per second</source>
        <translation>Quadros por segundo</translation>
    </message>
    <message id="IDD_INSTRUCTIONS">
        <source>Drag the red handles to choose the first and the last frame, then press Play to watch the selection.</source>
        <translation>Arraste as alças vermelhas para escolher o primeiro e o último quadro e clique em Reproduzir para ver a seleção.</translation>
    </message>
    <message id="IDD_RESOLUTION_EQUAL">
        <source>Original size</source>
        <translation>Tamanho original</translation>
    </message>
    <message id="IDD_RESOLUTION_CUSTOM">
        <source>Custom size</source>
        <translation>Tamanho personalizado</translation>
    </message>
    <message id="IDD_WIDTH">
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message id="IDD_HEIGHT">
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message id="IDD_KEEP_ASPECT_RATIO">
        <source>Keep aspect ratio</source>
        <translation>Manter a proporção</translation>
    </message>
    <message id="IDD_FPS_EQUAL">
        <source>Original frame rate</source>
        <translation>Taxa de quadros original</translation>
    </message>
    <message id="IDD_FORCE_FPS">
        <source>Custom frame rate</source>
        <translation>Taxa de quadros personalizada</translation>
    </message>
    <message id="IDD_NOTE">
        <source>A higher frame rate gives smoother motion and a larger file.</source>
        <translation>Uma taxa de quadros maior dá um movimento mais suave e um arquivo maior.</translation>
    </message>
    <message id="IDD_GENERATE_GIF">
        <source>Export GIF</source>
        <translation>Exportar GIF</translation>
    </message>
    <message id="IDD_LOW_FRAME_NUMBER">
        <source>Select at least three frames to export.</source>
        <translation>Selecione pelo menos três quadros para exportar.</translation>
    </message>
    <message id="IDD_INVALID_DIMENSION">
        <source>The width and the height must be whole numbers other than 0.</source>
        <translation>A largura e a altura devem ser números inteiros diferentes de 0.</translation>
    </message>
    <message id="IDD_GIF_SAVED_OK">
        <source>The GIF image was saved.</source>
        <translation>A imagem GIF foi salva.</translation>
    </message>
    <message id="IDD_PLAY">
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message id="IDD_TOOL_MISSING">
        <source>The encoder “%1” could not be started. Check that it is installed.</source>
        <translation>Não foi possível iniciar o codificador “%1”. Verifique se ele está instalado.</translation>
    </message>
    <message id="IDD_TOOL_FAILED">
        <source>The encoder “%1” stopped with an error (%2). No image was made.</source>
        <translation>O codificador “%1” parou com um erro (%2). Nenhuma imagem foi criada.</translation>
    </message>
    <message id="IDD_NO_OUTPUT">
        <source>The encoder “%1” ended without making an image.</source>
        <translation>O codificador “%1” terminou sem criar uma imagem.</translation>
    </message>
    <message id="IDD_MOVE_FAILED">
        <source>The image could not be saved as “%1”: %2.</source>
        <translation>Não foi possível salvar a imagem como “%1”: %2.</translation>
    </message>
    <message id="IDD_FRAMES_NOT_WRITTEN">
        <source>%1 of %2 frames could not be written to “%3”. The disk may be full. The Cut tab shows the recording, but only the written frames can be exported.</source>
        <translation>%1 de %2 quadros não puderam ser gravados em “%3”. O disco pode estar cheio. A aba Cortar mostra a gravação, mas só os quadros gravados podem ser exportados.</translation>
    </message>
    <message id="IDD_FOLDER_NOT_USABLE">
        <source>The working folder “%1” cannot be used: something other than a folder is at its place. Move it away and export again.</source>
        <translation>A pasta de trabalho “%1” não pode ser usada: em seu lugar há algo que não é uma pasta. Mova-o para outro lugar e exporte de novo.</translation>
    </message>
    <message id="IDD_INVALID_LOOP_COUNT">
        <source>The loop count must be a whole number from 0 to 65535 (0 loops forever).</source>
        <translation>O número de repetições deve ser um número inteiro de 0 a 65535 (0 repete sem parar).</translation>
    </message>
    <message id="IDD_PROGRESS_WORKING">
        <source>Working, please wait…</source>
        <translation>Processando, aguarde…</translation>
    </message>
    <message id="IDD_PROGRESS_CANCEL">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="IDD_PROGRESS_PALETTE">
        <source>Choosing the colours of the GIF…</source>
        <translation>Escolhendo as cores do GIF…</translation>
    </message>
    <message id="IDD_PROGRESS_ENCODING_GIF">
        <source>Encoding the GIF…</source>
        <translation>Codificando o GIF…</translation>
    </message>
    <message id="IDD_PROGRESS_ENCODING_WEBP">
        <source>Encoding the WebP image (%1 frames)…</source>
        <translation>Codificando a imagem WebP (%1 quadros)…</translation>
    </message>
    <message id="IDD_TOOL_NOT_FOUND">
        <source>The encoder “%1” was not found. Check that it is installed.</source>
        <translation>O codificador “%1” não foi encontrado. Verifique se ele está instalado.</translation>
    </message>
    <message id="IDD_TOOL_NOT_EXECUTABLE">
        <source>The encoder “%1” cannot be run: the file in its place is not an executable program.</source>
        <translation>Não é possível executar o codificador “%1”: o arquivo em seu lugar não é um programa executável.</translation>
    </message>
    <message id="IDD_TOOL_ARGUMENTS_TOO_LONG">
        <source>The encoder “%1” could not be started: the list of frames is too long for the system. Select fewer frames and export again.</source>
        <translation>Não foi possível iniciar o codificador “%1”: a lista de quadros é longa demais para o sistema. Selecione menos quadros e exporte de novo.</translation>
    </message>
    <message id="IDD_TOOL_NOT_STARTED">
        <source>The encoder “%1” could not be started: %2.</source>
        <translation>Não foi possível iniciar o codificador “%1”: %2.</translation>
    </message>
    <message id="IDD_FRAMES_LEFT_OUT">
        <source>%1 of the %2 selected frames were left out because they are missing, unreadable or of another size.</source>
        <translation>%1 dos %2 quadros selecionados foram deixados de fora porque estão faltando, ilegíveis ou têm outro tamanho.</translation>
    </message>
    <message id="IDD_ABOUT_TEXT">
        <source>Records the screen, trims the recording and saves it as an animated GIF or WebP image.

%1</source>
        <translation>Grava a tela, corta a gravação e a salva como imagem GIF ou WebP animada.

%1</translation>
    </message>
    <message id="IDD_WEBP_GROUP">
        <source>Animated WebP image</source>
        <translation>Imagem WebP animada</translation>
    </message>
    <message id="IDD_WEBP_LOOPS">
        <source>Loops (0 = forever):</source>
        <translation>Repetições (0 = sem parar):</translation>
    </message>
    <message id="IDD_WEBP_EXPORT">
        <source>Export WebP</source>
        <translation>Exportar WebP</translation>
    </message>
    <message id="IDD_WEBP_SAVED_OK">
        <source>The WebP image was saved as “%1”.</source>
        <translation>A imagem WebP foi salva como “%1”.</translation>
    </message>
    <message id="IDD_GIF_SAVED_AS">
        <source>The GIF image was saved as “%1”.</source>
        <translation>A imagem GIF foi salva como “%1”.</translation>
    </message>
    <message id="IDD_GIF_ENCODER">
        <source>Encoder:</source>
        <translation>Codificador:</translation>
    </message>
    <message id="IDD_GIF_ENCODER_FFMPEG">
        <source>ffmpeg (three runs)</source>
        <translation>ffmpeg (três passagens)</translation>
    </message>
    <message id="IDD_GIF_ENCODER_BUILT_IN">
        <source>Built-in</source>
        <translation>Embutido</translation>
    </message>
    <message id="IDD_GIF_ENCODER_BUILT_IN_TIP">
        <source>Sharper, smaller, faster</source>
        <translation>Mais nítido, menor, mais rápido</translation>
    </message>
    <message id="IDD_GIF_DITHER">
        <source>Dither</source>
        <translation>Pontilhado</translation>
    </message>
    <message id="IDD_GIF_DITHER_TIP">
        <source>Mixes palette colours so that gradients and photos do not show bands (built-in encoder only)</source>
        <translation>Mistura as cores da paleta para que degradês e fotos não mostrem faixas (só o codificador embutido)</translation>
    </message>
    <message id="IDD_GIF_FRAME_UNREADABLE">
        <source>Frame %1 of the selection cannot be read.</source>
        <translation>O quadro %1 da seleção não pode ser lido.</translation>
    </message>
    <message id="IDD_GIF_WRITE_FAILED">
        <source>The GIF cannot be written: %1</source>
        <translation>Não é possível gravar o GIF: %1</translation>
    </message>
    <message id="IDD_JOURNAL_NOT_CREATED">
        <source>This recording cannot be kept on the disk (%1). It is held in memory only and ends when its memory budget is reached.</source>
        <translation>Esta gravação não pode ser mantida no disco (%1). Ela fica só na memória e termina quando atinge seu limite de memória.</translation>
    </message>
    <message id="IDD_JOURNAL_STOPPED">
        <source>The recording can no longer be kept on the disk (%1). Nothing captured so far is lost; the recording goes on in memory and ends when its memory budget is reached.</source>
        <translation>A gravação não pode mais ser mantida no disco (%1). Nada do que foi capturado até agora se perde; a gravação continua na memória e termina quando atinge seu limite de memória.</translation>
    </message>
    <message id="IDD_DISK_SPACE_LOW">
        <source>The recording was stopped: less than %1 MiB is free on the disk that keeps it.</source>
        <translation>A gravação foi parada: restam menos de %1 MiB livres no disco que a guarda.</translation>
    </message>
    <message id="IDD_RECOVER_QUESTION">
        <source>Recover the unfinished recording?</source>
        <translation>Recuperar a gravação não terminada?</translation>
    </message>
    <message id="IDD_RECOVER_DETAILS">
        <source>A recording started %1 was not finished: %2 frames, %3 seconds. Recover it to trim and save it, or discard it.</source>
        <translation>Uma gravação iniciada em %1 não foi terminada: %2 quadros, %3 segundos. Recupere-a para cortá-la e salvá-la, ou descarte-a.</translation>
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
        <translation>Uma gravação não terminada não pode ser lida (%1). Ela foi posta de lado como %2.</translation>
    </message>
    <message id="IDD_FRAMES_DAMAGED">
        <source>%1 of %2 frames of the recording are damaged and cannot be read: they were left out. The other frames were saved to “%3”.</source>
        <translation>%1 de %2 quadros da gravação estão danificados e não podem ser lidos: foram deixados de fora. Os outros quadros foram salvos em “%3”.</translation>
    </message>
    <message id="IDD_PROGRESS_GIF_FRAMES">
        <source>Encoding the GIF: %1 of %2 frames…</source>
        <translation>Codificando o GIF: %1 de %2 quadros…</translation>
    </message>
    <message id="IDD_PROGRESS_WEBP_SCALING">
        <source>Scaling the frames for the WebP: %1 of %2…</source>
        <translation>Redimensionando os quadros para o WebP: %1 de %2…</translation>
    </message>
    <message id="IDD_GIF_RATE_CAPPED">
        <source>The GIF plays at %1 fps, the most viewers show: frames are left out evenly.</source>
        <translation>O GIF é reproduzido a %1 fps, o máximo que os visualizadores mostram: quadros são deixados de fora por igual.</translation>
    </message>
    <message id="IDD_RATE_OF_RECORDING">
        <source>Plays at %1 fps, the recording’s own rate: no frame is shown twice.</source>
        <translation>Reproduz a %1 fps, a taxa da própria gravação: nenhum quadro é mostrado duas vezes.</translation>
    </message>
    <message id="IDD_WEBP_SCALE_FAILED">
        <source>The frames for the WebP cannot be written to “%1”. The disk may be full.</source>
        <translation>Os quadros para o WebP não podem ser gravados em “%1”. O disco pode estar cheio.</translation>
    </message>
    <message id="IDD_SHARE_ASK_AGAIN">
        <source>Share the Screen Again…</source>
        <translation>Compartilhar a tela de novo…</translation>
    </message>
    <message id="IDD_SHARE_ENDED_RECORDING">
        <source>The recording was stopped and every frame so far was kept. %1</source>
        <translation>A gravação foi parada e todos os quadros até agora foram mantidos. %1</translation>
    </message>
    <message id="IDD_TRAY_RECORD">
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message id="IDD_TRAY_PAUSE">
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message id="IDD_TRAY_STOP">
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message id="IDD_TRAY_SHOW">
        <source>Show Vantelo</source>
        <translation>Mostrar o Vantelo</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_SAVING">
        <source>The last recording's frames are still being written. Record again once they are written.</source>
        <translation>Os quadros da última gravação ainda estão sendo gravados. Grave de novo quando terminarem.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_EXPORTING">
        <source>An export is running. Record again once it has ended.</source>
        <translation>Uma exportação está em andamento. Grave de novo quando ela terminar.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_RECORDING">
        <source>A recording is already running.</source>
        <translation>Já há uma gravação em andamento.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_DIALOG">
        <source>Vantelo's window is waiting for an answer. Answer it, then record.</source>
        <translation>A janela do Vantelo está esperando uma resposta. Responda e depois grave.</translation>
    </message>
    <message id="IDD_RECORD_REFUSED_SOURCE">
        <source>The screen cannot be recorded now.</source>
        <translation>A tela não pode ser gravada agora.</translation>
    </message>
    <message id="IDD_REMOTE_NOT_RECORDING">
        <source>Vantelo is not recording.</source>
        <translation>O Vantelo não está gravando.</translation>
    </message>
    <message id="IDD_TRIM_SELECTION">
        <source>Frames %1–%2 (%3 to %4) · %5 frames · %6 s</source>
        <translation>Quadros %1–%2 (%3 a %4) · %5 quadros · %6 s</translation>
    </message>
    <message id="IDD_TRIM_NO_FRAME">
        <source>No frame selected</source>
        <translation>Nenhum quadro selecionado</translation>
    </message>
    <message id="IDD_TRIM_PLAYING">
        <source>Playing frame %1 · %2</source>
        <translation>Reproduzindo o quadro %1 · %2</translation>
    </message>
    <message id="IDD_FEEDBACK_TIME_FRAMES">
        <source>%1 · %2 frames</source>
        <translation>%1 · %2 quadros</translation>
    </message>
    <message id="IDD_FEEDBACK_RECORDING">
        <source>Recording %1</source>
        <translation>Gravando %1</translation>
    </message>
    <message id="IDD_FEEDBACK_PAUSED">
        <source>Paused at %1</source>
        <translation>Pausado em %1</translation>
    </message>
    <message id="IDD_FEEDBACK_FULL_SCREEN">
        <source>Full screen</source>
        <translation>Tela inteira</translation>
    </message>
    <message id="IDD_FEEDBACK_REGION">
        <source>Region %1 × %2</source>
        <translation>Região %1 × %2</translation>
    </message>
    <message id="IDD_FEEDBACK_IDLE">
        <source>%1 · %2 fps</source>
        <translation>%1 · %2 fps</translation>
    </message>
    <message id="IDD_QUIT_UNEXPORTED_TITLE">
        <source>Quit without exporting the recording?</source>
        <translation>Sair sem exportar a gravação?</translation>
    </message>
    <message id="IDD_QUIT_UNEXPORTED">
        <source>The recording has not been saved as an image. If you quit now, it is lost: the next time Vantelo starts, it deletes the frames and does not offer the recording back.</source>
        <translation>A gravação não foi salva como imagem. Se você sair agora, ela se perde: na próxima vez que o Vantelo iniciar, ele apaga os quadros e não oferece a gravação de volta.</translation>
    </message>
    <message id="IDD_GIF_IMAGES">
        <source>GIF images</source>
        <translation>Imagens GIF</translation>
    </message>
    <message id="IDD_WEBP_IMAGES">
        <source>WebP images</source>
        <translation>Imagens WebP</translation>
    </message>
    <message id="IDD_REPLACE_QUESTION">
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1” já existe. Deseja substituí-lo?</translation>
    </message>
    <message id="IDD_REPLACE">
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message id="IDD_OPEN_FOLDER">
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message id="IDD_START_DELAY">
        <source>Start Delay</source>
        <translation>Atraso de início</translation>
    </message>
    <message id="IDD_START_DELAY_NONE">
        <source>No Delay</source>
        <translation>Sem atraso</translation>
    </message>
    <message id="IDD_START_DELAY_SECONDS">
        <source>%1 Seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message id="IDD_FEEDBACK_COUNTDOWN">
        <source>Recording starts in %1 s (Record again to cancel)</source>
        <translation>A gravação começa em %1 s (Gravar de novo para cancelar)</translation>
    </message>
    <message id="IDD_MEMORY_BUDGET_REACHED">
        <source>The recording stopped: it reached its memory limit of %1 MiB. All %2 frames recorded until then are kept.</source>
        <translation>A gravação parou: atingiu seu limite de memória de %1 MiB. Todos os %2 quadros gravados até então foram mantidos.</translation>
    </message>
    <message id="IDD_EMPTY_REGION">
        <source>The region has no width or no height, so there is nothing to record. Choose a larger region, then record.</source>
        <translation>A região não tem largura ou altura, então não há nada para gravar. Escolha uma região maior e depois grave.</translation>
    </message>
    <message id="IDD_TRY_AGAIN">
        <source>Try again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message id="IDD_RECORDING_KEPT">
        <source>The connection to the display broke during the last recording. Its %1 frames were kept in “%2”.</source>
        <translation>A conexão com a tela caiu durante a última gravação. Seus %1 quadros foram mantidos em “%2”.</translation>
    </message>
    <message id="IDD_SHOW_POINTER">
        <source>Show Pointer</source>
        <translation>Mostrar o ponteiro</translation>
    </message>
    <message id="IDD_SHOW_POINTER_TIP">
        <source>Records the mouse pointer in the frames. Where the desktop shares the screen, this takes effect with the next share.</source>
        <translation>Grava o ponteiro do mouse nos quadros. Quando a área de trabalho compartilha a tela, isso vale a partir do próximo compartilhamento.</translation>
    </message>
    <message id="IDD_ERROR">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="IDD_SUCCESS">
        <source>Success</source>
        <translation>Concluído</translation>
    </message>
    <message id="IDD_SAVE_GIF_TITLE">
        <source>Select a folder to save the GIF image</source>
        <translation>Escolha uma pasta para salvar a imagem GIF</translation>
    </message>
    <message id="IDD_SAVE_WEBP_TITLE">
        <source>Select a folder to save the WebP image</source>
        <translation>Escolha uma pasta para salvar a imagem WebP</translation>
    </message>
    <message id="IDD_ABOUT_APP">
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message id="IDD_HELP_APP">
        <source>%1 Help</source>
        <translation>Ajuda do %1</translation>
    </message>
    <message id="IDD_QUIT_APP">
        <source>Quit %1</source>
        <translation>Sair do %1</translation>
    </message>
    <message id="IDD_HOW_TO_TITLE">
        <source>How to Select a Region</source>
        <translation>Como escolher uma região</translation>
    </message>
    <message id="IDD_HOW_TO_HEADING">
        <source>Select the part of the screen to record</source>
        <translation>Escolha a parte da tela que será gravada</translation>
    </message>
    <message id="IDD_HOW_TO_STEPS">
        <source>A blue rectangle appears in the middle of the screen.&lt;ul&gt;&lt;li&gt;Drag one of the &lt;b&gt;green squares&lt;/b&gt; at its corners to resize it.&lt;/li&gt;&lt;li&gt;Click the &lt;b&gt;red square&lt;/b&gt; with the cross in its middle when the rectangle is right.&lt;/li&gt;&lt;li&gt;Press &lt;b&gt;Esc&lt;/b&gt; to keep the rectangle as it is shown.&lt;/li&gt;&lt;/ul&gt;Recording then takes only what lies inside the rectangle.</source>
        <translation>Um retângulo azul aparece no meio da tela.&lt;ul&gt;&lt;li&gt;Arraste um dos &lt;b&gt;quadrados verdes&lt;/b&gt; nos cantos para mudar seu tamanho.&lt;/li&gt;&lt;li&gt;Clique no &lt;b&gt;quadrado vermelho&lt;/b&gt; com a cruz no meio quando o retângulo estiver certo.&lt;/li&gt;&lt;li&gt;Pressione &lt;b&gt;Esc&lt;/b&gt; para manter o retângulo como está.&lt;/li&gt;&lt;/ul&gt;A gravação então pega só o que está dentro do retângulo.</translation>
    </message>
    <message id="IDD_HOW_TO_DONT_SHOW">
        <source>&amp;Don't show this again</source>
        <translation>&amp;Não mostrar novamente</translation>
    </message>
    <message id="IDD_SELECTION_RANGE">
        <source>Selection range</source>
        <translation>Intervalo da seleção</translation>
    </message>
    <message id="IDD_SELECTION_START">
        <source>Start of selection</source>
        <translation>Início da seleção</translation>
    </message>
    <message id="IDD_SELECTION_END">
        <source>End of selection</source>
        <translation>Fim da seleção</translation>
    </message>
    <message id="IDD_NO_VIDEO">
        <source>No Video</source>
        <translation>Sem vídeo</translation>
    </message>
    <message id="IDD_APP_DESCRIPTION">
        <source>Records the screen, trims the recording and saves it as an animated GIF or WebP image.</source>
        <translation>Grava a tela, corta a gravação e a salva como imagem GIF ou WebP animada.</translation>
    </message>
    <message id="IDD_CLI_TEXT_KEYS">
        <source>Show the interface text keys instead of the texts.</source>
        <translation>Mostrar as chaves dos textos da interface em vez dos textos.</translation>
    </message>
    <message id="IDD_CLI_SCREEN_SOURCE">
        <source>Record through NAME: x11, portal or none (default: what the desktop offers; also VANTELO_SCREEN_SOURCE).</source>
        <translation>Gravar por meio de NAME: x11, portal ou none (padrão: o que a área de trabalho oferece; também VANTELO_SCREEN_SOURCE).</translation>
    </message>
    <message id="IDD_CLI_RECORD">
        <source>Start or resume recording in the running Vantelo.</source>
        <translation>Iniciar ou retomar a gravação no Vantelo em execução.</translation>
    </message>
    <message id="IDD_CLI_PAUSE">
        <source>Pause the running Vantelo's recording.</source>
        <translation>Pausar a gravação do Vantelo em execução.</translation>
    </message>
    <message id="IDD_CLI_STOP">
        <source>Stop the running Vantelo's recording; its window comes back.</source>
        <translation>Parar a gravação do Vantelo em execução; sua janela volta.</translation>
    </message>
    <message id="IDD_ABOUT_VERSION">
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message id="IDD_ABOUT_LICENCE">
        <source>Vantelo is free software: you may share and change it under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>O Vantelo é software livre: você pode compartilhá-lo e modificá-lo sob a GNU General Public License, versão 3 ou qualquer versão posterior (GPL-3.0-or-later). Ele vem sem nenhuma garantia.</translation>
    </message>
    <message id="IDD_ABOUT_LIBRARIES">
        <source>Built on these libraries:</source>
        <translation>Construído sobre estas bibliotecas:</translation>
    </message>
    <message id="IDD_KEYBOARD_SHORTCUTS">
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message id="IDD_SHORTCUT_ANYWHERE">
        <source>%1 (anywhere on the desktop)</source>
        <translation>%1 (em qualquer lugar da área de trabalho)</translation>
    </message>
    <message id="IDD_SHORTCUT_PLAY_PAUSE">
        <source>Play or pause the selection (Cut tab)</source>
        <translation>Reproduzir ou pausar a seleção (aba Cortar)</translation>
    </message>
    <message id="IDD_LINK_NOT_OPENED">
        <source>The page “%1” could not be opened: the desktop has no web browser for it. Copy the address into a browser.</source>
        <translation>Não foi possível abrir a página “%1”: a área de trabalho não tem um navegador para ela. Copie o endereço em um navegador.</translation>
    </message>
    <message id="IDD_FOLDER_NOT_OPENED">
        <source>The folder “%1” could not be opened: the desktop has no file manager for it.</source>
        <translation>Não foi possível abrir a pasta “%1”: a área de trabalho não tem um gerenciador de arquivos para ela.</translation>
    </message>
    <message id="IDD_SHORTCUT_COMMAND">
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message id="IDD_SHORTCUT_KEYS">
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message id="IDD_STARTUP_FOLDER_FAILED">
        <source>Error #%1. Application will exit.</source>
        <translation>Erro #%1. O aplicativo será fechado.</translation>
    </message>
    <message id="IDD_GIF_QUALITY">
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message id="IDD_GIF_QUALITY_TIP">
        <source>100 keeps the picture as it is; lower values give a smaller file with a little less detail (built-in encoder only)</source>
        <translation>100 mantém a imagem como está; valores menores geram um arquivo menor com um pouco menos de detalhe (somente codificador integrado)</translation>
    </message>
    <message id="IDD_GIF_COLOURS">
        <source>Colours:</source>
        <translation>Cores:</translation>
    </message>
    <message id="IDD_GIF_COLOURS_TIP">
        <source>The most colours a frame may use, 2 to 256 (built-in encoder only)</source>
        <translation>O máximo de cores que um quadro pode usar, de 2 a 256 (somente codificador integrado)</translation>
    </message>
</context>
</TS>
