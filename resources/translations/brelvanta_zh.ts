<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>AudioInput</name>
    <message>
        <source>The audio input offers no format an audio note can be stored in.</source>
        <translation>音频输入不提供可用于保存语音备注的格式。</translation>
    </message>
    <message>
        <source>The audio input delivered no sound.</source>
        <translation>音频输入没有提供任何声音。</translation>
    </message>
</context>
<context>
    <name>AudioSource</name>
    <message>
        <source>This computer has no audio input. Connect a microphone and record the note again.</source>
        <translation>此计算机没有音频输入。请连接麦克风后重新录制备注。</translation>
    </message>
</context>
<context>
    <name>AutoDXF</name>
    <message>
        <source>Optical Edge Detection</source>
        <translation>光学边缘检测</translation>
    </message>
</context>
<context>
    <name>AviFile</name>
    <message>
        <source>the file was not written to its end</source>
        <translation>文件未能写到结尾</translation>
    </message>
    <message>
        <source>the file has no index</source>
        <translation>文件没有索引</translation>
    </message>
    <message>
        <source>the file holds %1 of the %2 frames it declares</source>
        <translation>文件包含其声明的 %2 帧中的 %1 帧</translation>
    </message>
    <message>
        <source>the file holds no frame</source>
        <translation>文件中没有任何帧</translation>
    </message>
    <message>
        <source>the program ended first</source>
        <translation>程序先结束了</translation>
    </message>
    <message>
        <source>the file has no video stream header</source>
        <translation>文件没有视频流头</translation>
    </message>
    <message>
        <source>the file has no index of its parts</source>
        <translation>文件没有其各部分的索引</translation>
    </message>
</context>
<context>
    <name>BrelvantaCameraPreferences</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>未识别到合适的设备</translation>
    </message>
</context>
<context>
    <name>BrelvantaCopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Copy All Databases</source>
        <translation>复制所有数据库</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>副本另存为</translation>
    </message>
    <message>
        <source>Videos(*.avi)</source>
        <translation>视频(*.avi)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>保存副本</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>复制失败，未选择导出位置。</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>已导出到</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>无法导出到</translation>
    </message>
    <message>
        <source>%1 is still being copied to %2. Wait until that copy ends, or cancel it, and then save the next copy.</source>
        <translation>%1 仍在复制到 %2。请等待该复制完成或取消它，然后再保存下一个副本。</translation>
    </message>
    <message>
        <source>%1 being copied to %2</source>
        <translation>%1 正在复制到 %2</translation>
    </message>
    <message>
        <source>The databases folder %1 does not exist.</source>
        <translation>数据库文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The databases cannot be copied into their own folder %1. Choose a folder outside it.</source>
        <translation>数据库不能复制到其自身的文件夹 %1 中。请选择该文件夹以外的文件夹。</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>复制已取消。</translation>
    </message>
    <message>
        <source>was exported, but not whole, to</source>
        <translation>已导出，但不完整，导出到</translation>
    </message>
</context>
<context>
    <name>BrelvantaDockWidget</name>
    <message>
        <source>Export As Excel/CSV</source>
        <translation>导出为 Excel/CSV</translation>
    </message>
</context>
<context>
    <name>BrelvantaHelp</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>The help file is not installed.
%1</source>
        <translation>未安装帮助文件。
%1</translation>
    </message>
    <message>
        <source>The help file could not be opened.
%1</source>
        <translation>无法打开帮助文件。
%1</translation>
    </message>
    <message>
        <source>No program on this computer could show the help page. The help pages are in the folder:
%1

Open %2 there with a web browser.</source>
        <translation>此计算机上没有程序能够显示帮助页面。帮助页面位于文件夹：
%1

请在该处用网页浏览器打开 %2。</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>Opening the help page %1 in the web browser...</source>
        <translation>正在网页浏览器中打开帮助页面 %1...</translation>
    </message>
</context>
<context>
    <name>BrelvantaMainWindow</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Measurements data will be deleted.
Are you sure you want to continue?</source>
        <translation>测量数据将被删除。
确定要继续吗？</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>所有项目已删除。</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>文件夹名称</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid folder name. A folder name must not be empty, &quot;.&quot; or &quot;..&quot;, and must not contain &quot;/&quot;.</source>
        <translation>&quot;%1&quot; 不是有效的文件夹名称。文件夹名称不能为空，不能是 &quot;.&quot; 或 &quot;..&quot;，也不能包含 &quot;/&quot;。</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>创建文件夹</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>&apos; already exists. Choose a different folder name</source>
        <translation>&apos; 已存在。请选择其他文件夹名称</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>无法重命名该文件夹。</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be removed.</source>
        <translation>无法删除文件夹 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>Could not remove the specified folder!</source>
        <translation>无法删除指定的文件夹！</translation>
    </message>
    <message>
        <source>About Brelvanta</source>
        <translation>关于 Brelvanta</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>This software is licensed for use with the microscopes and cameras it is supplied with. You may install it on the computers that operate them.

The software is provided as is, without warranty of any kind. Measured values depend on the calibration chosen by the user.

By choosing &quot;I Agree&quot; you accept these terms.</source>
        <translation>本软件仅许可与随附的显微镜和相机一起使用。您可以将其安装在操作这些设备的计算机上。

本软件按原样提供，不提供任何形式的保证。测量值取决于用户选择的校准。

选择&quot;我同意&quot;即表示您接受这些条款。</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>我同意</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: Uncalibrated</source>
        <translation>校准像素尺寸：未校准</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>校准像素尺寸：</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>放大倍数：</translation>
    </message>
    <message>
        <source>Predefined 300x</source>
        <translation>预定义 300x</translation>
    </message>
    <message>
        <source>Predefined 200x</source>
        <translation>预定义 200x</translation>
    </message>
    <message>
        <source>Predefined 100x</source>
        <translation>预定义 100x</translation>
    </message>
    <message>
        <source>Predefined 50x</source>
        <translation>预定义 50x</translation>
    </message>
    <message>
        <source>Predefined 30x</source>
        <translation>预定义 30x</translation>
    </message>
    <message>
        <source>Predefined 20x</source>
        <translation>预定义 20x</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>1 mm 的标准校准调整了 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> 用于当前校准。</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>当前放大倍数：</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <source>Enter magnification</source>
        <translation>输入放大倍数</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>已存在同名的放大倍数，请选择其他名称。</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>绘制一条线并输入实际距离以进行校准。</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>用鼠标左键选择一个项目。</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>The lens correction could not be switched on.</source>
        <translation>无法开启镜头校正。</translation>
    </message>
    <message>
        <source>No Magnification</source>
        <translation>无放大倍数</translation>
    </message>
    <message>
        <source>The image is not calibrated.</source>
        <translation>图像未校准。</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>放大倍数：未选择</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.
Changes made in this session will not be kept.</source>
        <translation>无法写入设置文件 %1。
本次会话中的更改将不会保留。</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.
The window, folders, font and magnifications of this session will not be kept.</source>
        <translation>无法将设置保存到 %1。
本次会话的窗口、文件夹、字体和放大倍数将不会保留。</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>数字缩放</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>操作说明</translation>
    </message>
    <message>
        <source>Exit Brelvanta</source>
        <translation>退出 Brelvanta</translation>
    </message>
    <message>
        <source>Unsaved Measurements data will be erased.
Are you sure you want to close?</source>
        <translation>未保存的测量数据将被清除。
确定要关闭吗？</translation>
    </message>
    <message>
        <source>Unsaved Measurements will be erased.
Are you sure you want to continue?</source>
        <translation>未保存的测量将被清除。
确定要继续吗？</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>数字缩放：</translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>用鼠标左键平移图像。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a picture nor a document the program opens.</source>
        <translation>“%1”既不是图片，也不是本程序可打开的文档。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>没有可捕获的实时图像！</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>副本另存为</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>&apos; already exist in the current directory. Do you want to overwrite it?</source>
        <translation>&apos; 已存在于当前目录中。是否覆盖？</translation>
    </message>
    <message>
        <source>There is no freezed image.
This function requires live image to be freezed first</source>
        <translation>没有冻结的图像。
此功能需要先冻结实时图像</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>无法启动打印机。</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>, 
Image resolution: </source>
        <translation>，
图像分辨率：</translation>
    </message>
    <message>
        <source>The image comparison window is not available yet.</source>
        <translation>图像比较窗口尚不可用。</translation>
    </message>
    <message>
        <source>The overlay window is not available yet.</source>
        <translation>叠加窗口尚不可用。</translation>
    </message>
    <message>
        <source>The live comparison window is not available yet.</source>
        <translation>实时比较窗口尚不可用。</translation>
    </message>
    <message>
        <source>The DXF window is not available yet.</source>
        <translation>DXF 窗口尚不可用。</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>间隔显示</translation>
    </message>
    <message>
        <source>DXF Edit and Overlay</source>
        <translation>DXF 编辑和叠加</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>加载的图像必须与实时图像大小相同 </translation>
    </message>
    <message>
        <source>Loaded data files </source>
        <translation>数据文件已加载 </translation>
    </message>
    <message>
        <source>Loading data files... </source>
        <translation>正在加载数据文件... </translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>单击对象进行计数。</translation>
    </message>
    <message>
        <source>Audio Note</source>
        <translation>语音备注</translation>
    </message>
    <message>
        <source>The audio note could not be recorded.

%1</source>
        <translation>无法录制语音备注。

%1</translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in Brelvanta
Save the image using the BRELVANTA Software and then put it into report</source>
        <translation>无法将图像添加到报告，因为它不是在 Brelvanta 中保存的
请使用 BRELVANTA 软件保存图像，然后再将其放入报告</translation>
    </message>
    <message>
        <source>Open Overlay File</source>
        <translation>打开叠加文件</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>无法加载图像。</translation>
    </message>
    <message>
        <source>Measurement Table</source>
        <translation>测量表</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>畸变校正</translation>
    </message>
    <message>
        <source>Distortion correction needs a camera head: the correction is made for the lens the head reports, at its lowest magnification.

Connect the camera head and try again.</source>
        <translation>畸变校正需要摄像头：校正针对摄像头报告的镜头，在其最低放大倍率下进行。

请连接摄像头后重试。</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>相机属性</translation>
    </message>
    <message>
        <source>Camera Properties: exposure and white balance of the capillaroscope camera</source>
        <translation>相机属性：毛细血管镜相机的曝光和白平衡</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: only picture files open here, not folders.</source>
        <translation>无法打开“%1”：此处只能打开图片文件，不能打开文件夹。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: only pictures open here (JPEG, PNG, BMP and TIFF files).</source>
        <translation>无法打开“%1”：此处只能打开图片（JPEG、PNG、BMP 和 TIFF 文件）。</translation>
    </message>
    <message>
        <source>This picture holds more measurements than the table can show.
The first %1 rows are shown; %2 rows were left out.</source>
        <translation>此图片包含的测量数据超出表格可显示的数量。
显示前 %1 行；省略了 %2 行。</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>不是数字</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a length unit</source>
        <translation>“%1”不是长度单位</translation>
    </message>
    <message>
        <source>not above zero</source>
        <translation>不大于零</translation>
    </message>
    <message>
        <source>outside the accepted range from %1 to %2</source>
        <translation>超出允许范围 %1 至 %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 %3 (%4)</source>
        <translation>“%1”：%2 %3（%4）</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>放大倍率</translation>
    </message>
    <message>
        <source>The settings file holds calibrations that cannot be used. These magnifications are uncalibrated until they are calibrated again:

%1</source>
        <translation>设置文件中包含无法使用的校准。以下放大倍率在重新校准之前均为未校准：

%1</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>未校准</translation>
    </message>
    <message>
        <source>The program restarts in the new language...</source>
        <translation>程序正在以新语言重新启动...</translation>
    </message>
    <message>
        <source>No copy of the file as it was could be kept: %1</source>
        <translation>无法保留原文件的副本：%1</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1</source>
        <translation>原文件已保留为 %1</translation>
    </message>
    <message>
        <source>The settings file %1 held damaged values; these settings are back at their defaults:</source>
        <translation>设置文件 %1 中有已损坏的值；以下设置已恢复为默认值：</translation>
    </message>
    <message>
        <source>Damaged Settings</source>
        <translation>已损坏的设置</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF)</source>
        <translation>图像 (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF)</translation>
    </message>
    <message>
        <source>DXF Drawing (*.dxf *.DXF)</source>
        <translation>DXF 图纸 (*.dxf *.DXF)</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>图像 (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;图像 (*.jpg *.jpeg *.JPEG *.JPG);;图像 (*.bmp *.BMP);;图像 (*.tif *.tiff *.TIF *.TIFF);;图像 (*.png *.PNG)</translation>
    </message>
    <message>
        <source>Please wait while the calibration is in progress..</source>
        <translation>正在校准，请稍候..</translation>
    </message>
    <message>
        <source>The lens correction maps could not be saved to %1: %2

The live picture is corrected from the maps in memory for now; switching the correction on again makes and saves them anew.</source>
        <translation>无法将镜头校正映射保存到 %1：%2

实时画面暂时使用内存中的映射进行校正；再次开启校正将重新生成并保存映射。</translation>
    </message>
    <message>
        <source>The magnifications could not be saved in %1.
They are kept until the program ends, and saved again then.</source>
        <translation>无法将放大倍数保存到 %1。
它们会保留到程序结束，届时再次保存。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created in %2: %3</source>
        <translation>无法在 %2 中创建文件夹“%1”：%3</translation>
    </message>
    <message>
        <source>a file of that name exists already.</source>
        <translation>已存在同名文件。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder &apos;%1&apos; and all its contents?

It holds %2 file(s) and %3 folder(s).</source>
        <translation>确定要删除文件夹“%1”及其全部内容吗？

其中有 %2 个文件和 %3 个文件夹。</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>The damaged values could not be taken out of the file: %1</source>
        <translation>无法从文件中移除损坏的值：%1</translation>
    </message>
    <message>
        <source>Measurements Saved</source>
        <translation>测量已保存</translation>
    </message>
    <message>
        <source>The system ended the program while measurements were not saved.
They were saved with the picture as
%1</source>
        <translation>系统结束了程序，当时测量尚未保存。
它们已随图片保存为
%1</translation>
    </message>
    <message>
        <source>Measurements Not Saved</source>
        <translation>测量未保存</translation>
    </message>
    <message>
        <source>The system ended the program while measurements were not saved.
They could not be saved:
%1</source>
        <translation>系统结束了程序，当时测量尚未保存。
无法保存它们：
%1</translation>
    </message>
    <message>
        <source>A copy is still running:
%1

Stop it and close? Nothing of the unfinished copy is kept. Cancel lets it finish.</source>
        <translation>仍有复制在进行：
%1

停止并关闭吗？未完成的副本不会保留任何部分。取消则让其完成。</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>更改语言</translation>
    </message>
    <message>
        <source>A copy is still running:
%1

Stop it and restart in the new language? Nothing of the unfinished copy is kept. Cancel lets it finish and keeps the language.</source>
        <translation>仍有复制在进行：
%1

停止它并以新语言重新启动吗？未完成的副本不会保留任何部分。取消则让其完成并保留当前语言。</translation>
    </message>
    <message>
        <source>The report&apos;s ID, name and notes are not kept when the program restarts in the new language.
Restart now? Cancel keeps the report and the language.</source>
        <translation>程序以新语言重新启动时，报告的编号、姓名和备注不会保留。
现在重新启动吗？取消则保留报告和当前语言。</translation>
    </message>
    <message>
        <source>The picture folder %1 is not there: the drive or network share that holds it may not be connected. Choose a folder in the folder tree.</source>
        <translation>图片文件夹 %1 不存在：存放它的驱动器或网络共享可能未连接。请在文件夹树中选择一个文件夹。</translation>
    </message>
    <message>
        <source>No picture folder is chosen. Choose one in the folder tree.</source>
        <translation>未选择图片文件夹。请在文件夹树中选择一个。</translation>
    </message>
    <message>
        <source>Picture Folder</source>
        <translation>图片文件夹</translation>
    </message>
    <message>
        <source>The picture folder %1 is not there: the drive or network share that holds it may not be connected.

It stays the picture folder, and is opened at the next start when it is there. Until a folder is chosen in the folder tree, no picture, video or audio note is saved.</source>
        <translation>图片文件夹 %1 不存在：存放它的驱动器或网络共享可能未连接。

它仍是图片文件夹，下次启动时若存在将会打开。在文件夹树中选择文件夹之前，不会保存任何图片、视频或音频备注。</translation>
    </message>
    <message>
        <source>The overlay window&apos;s picture</source>
        <translation>叠加窗口的图片</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.</source>
        <translation>设置文件 %1 已损坏。</translation>
    </message>
    <message>
        <source>These damaged lines named no setting and were taken out: %1</source>
        <translation>这些损坏的行未指明任何设置，已被删除：%1</translation>
    </message>
    <message>
        <source>These damaged lines were mended, nothing in them is lost: %1</source>
        <translation>这些损坏的行已修复，其中内容均未丢失：%1</translation>
    </message>
    <message>
        <source>A file is still being written:
%1

Stop it and close? It is not written, and a file of that name keeps what it had. Cancel lets it finish.</source>
        <translation>仍有文件正在写入：
%1

停止并关闭吗？该文件不会写入，同名文件保留原有内容。取消则让其完成。</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1:
%2</source>
        <translation>无法将 PDF 写入 %1：
%2</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>The measurements are still being saved in
%1

This goes on once the file is in place. Cancel goes back to the window while the save goes on.</source>
        <translation>测量结果仍在保存到
%1

文件就位后继续。“取消”返回窗口，保存继续进行。</translation>
    </message>
    <message>
        <source>A file is still being written:
%1

Stop it and restart in the new language? It is not written, and a file of that name keeps what it had. Cancel lets it finish and keeps the language.</source>
        <translation>仍有文件正在写入：
%1

停止它并以新语言重新启动吗？该文件不会写入，同名文件保留原有内容。取消则让其完成并保留当前语言。</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>以及另外 %1 项</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2
The program goes on without the settings it holds, and writes nothing over it until it ends.</source>
        <translation>无法读取设置文件 %1：%2
程序将在没有其中设置的情况下继续运行，并在退出前不会覆盖写入该文件。</translation>
    </message>
    <message>
        <source>A change of the settings file %1 was made without waiting for its lock: %2
A change another running copy of the program makes at the same time may be lost. Further changes do not wait for it.</source>
        <translation>对设置文件 %1 的更改未等待其锁即已完成：%2
程序的另一个正在运行的副本同时所做的更改可能会丢失。后续更改不再等待该锁。</translation>
    </message>
    <message>
        <source>More settings files not named here: %1. The log names them.</source>
        <translation>此处未列出的其他设置文件：%1。日志中列出了它们。</translation>
    </message>
    <message>
        <source>Settings Files</source>
        <translation>设置文件</translation>
    </message>
    <message>
        <source>The copy ended before you answered, and is kept whole. Close again to exit.</source>
        <translation>在您回答之前复制已完成，并已完整保留。请再次关闭以退出。</translation>
    </message>
</context>
<context>
    <name>BrelvantaMeasurementsHandler</name>
    <message>
        <source>Ratio</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>必须输入大于零的距离。</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>导出失败！</translation>
    </message>
    <message>
        <source>No Measurements to Export!</source>
        <translation>没有可导出的测量！</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Excel 导出为</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Excel 文件 (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>导出错误！</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>导出 Excel 表格失败！可能未安装 Excel！
 是否导出为 CSV？</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>导出 CSV 表格失败！</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>放大倍数：	 无放大</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>放大倍数：	</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>标题：	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>分辨率：	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>设备：	</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 不是文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>无法写入文件夹 %1。</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet!</source>
        <translation>导出 Excel 表格失败！</translation>
    </message>
</context>
<context>
    <name>BrelvantaMeasurementsSegment</name>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>微米</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>mil</source>
        <translation>密耳</translation>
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
        <translation>距离</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>周长</translation>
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
        <translation>个</translation>
    </message>
</context>
<context>
    <name>BrelvantaMessageBox</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
</context>
<context>
    <name>BrelvantaPicturesLoader</name>
    <message>
        <source>at %1 × %2 pixels it is too large for a thumbnail.</source>
        <translation>%1 × %2 像素，对缩略图而言过大。</translation>
    </message>
</context>
<context>
    <name>BrelvantaRectangleOverlay</name>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
</context>
<context>
    <name>BrelvantaRulerOverlay</name>
    <message>
        <source>Ruler</source>
        <translation>标尺</translation>
    </message>
</context>
<context>
    <name>BrelvantaSceneHandler</name>
    <message>
        <source>Image Saved!</source>
        <translation>图像已保存！</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
</context>
<context>
    <name>BrelvantaSettings</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>BRELVANTA Preferences</source>
        <translation>BRELVANTA 首选项</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>英制</translation>
    </message>
    <message>
        <source>Latest First</source>
        <translation>最新的在前</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Sort Icons</source>
        <translation>图标排序</translation>
    </message>
    <message>
        <source>Hide Delete Messages</source>
        <translation>隐藏删除提示</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>更改颜色</translation>
    </message>
    <message>
        <source>Change Font and Color</source>
        <translation>更改字体和颜色</translation>
    </message>
    <message>
        <source>1:Lowest Scale to 3:Highest Scale</source>
        <translation>1：最小刻度 到 3：最大刻度</translation>
    </message>
    <message>
        <source>Crosshair scale</source>
        <translation>十字线刻度</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Auto Snap for measurements</source>
        <translation>测量自动吸附</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>显示/隐藏</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>修改：</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>计数类别</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>测量设置</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>叠加图案的颜色：</translation>
    </message>
    <message>
        <source>Color of Measurement Lines and Drawings</source>
        <translation>测量线和绘图的颜色</translation>
    </message>
    <message>
        <source>Color and Font of Measurement Text</source>
        <translation>测量文本的颜色和字体</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Video Recording Time Limit</source>
        <translation>视频录制时长上限</translation>
    </message>
    <message>
        <source>Video and Image Settings</source>
        <translation>视频和图像设置</translation>
    </message>
    <message>
        <source>Image name prefix</source>
        <translation>图像名称前缀</translation>
    </message>
    <message>
        <source>Change image format</source>
        <translation>更改图像格式</translation>
    </message>
    <message>
        <source>Save Auto Focus Stacking Images</source>
        <translation>保存自动景深合成图像</translation>
    </message>
    <message>
        <source>Ultra, 22 Images (Slow)</source>
        <translation>超高，22 张图像（慢）</translation>
    </message>
    <message>
        <source>High, 16 Images</source>
        <translation>高，16 张图像</translation>
    </message>
    <message>
        <source>Medium, 10 Images</source>
        <translation>中，10 张图像</translation>
    </message>
    <message>
        <source>Low, 6 Images (Fast)</source>
        <translation>低，6 张图像（快）</translation>
    </message>
    <message>
        <source>High: More images are captured within specified depth of field.Processing time is high.</source>
        <translation>高：在指定景深内拍摄更多图像。处理时间较长。</translation>
    </message>
    <message>
        <source>Low:Less images are captured with specified depth of field. Processing time is shorter.</source>
        <translation>低：在指定景深内拍摄较少图像。处理时间较短。</translation>
    </message>
    <message>
        <source>Focus Stack Settings</source>
        <translation>景深合成设置</translation>
    </message>
    <message>
        <source>Automated Focus Stacking Levels</source>
        <translation>自动景深合成级别</translation>
    </message>
    <message>
        <source>Enable Password</source>
        <translation>启用密码</translation>
    </message>
    <message>
        <source>Enable password for camera controls</source>
        <translation>为相机控制启用密码</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>密码设置</translation>
    </message>
    <message>
        <source>Camera Controls Password</source>
        <translation>相机控制密码</translation>
    </message>
    <message>
        <source>Change Camera Controls Password</source>
        <translation>更改相机控制密码</translation>
    </message>
    <message>
        <source>~%1MB Size</source>
        <translation>约 %1MB</translation>
    </message>
    <message>
        <source>~%1GB Size</source>
        <translation>约 %1GB</translation>
    </message>
    <message>
        <source>The preferences could not be saved in %1.</source>
        <translation>无法将首选项保存到 %1。</translation>
    </message>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>密码不一致！请重试！</translation>
    </message>
    <message>
        <source>Passwords doesn&apos;t match!</source>
        <translation>密码不一致！</translation>
    </message>
</context>
<context>
    <name>BrelvantaVideoWrite</name>
    <message>
        <source>the video encoder cannot write this file</source>
        <translation>视频编码器无法写入此文件</translation>
    </message>
    <message>
        <source>the file cannot grow</source>
        <translation>文件无法继续增大</translation>
    </message>
    <message>
        <source>%1 (%2 MB free on the disk; the next frames and the file&apos;s index need %3 MB)</source>
        <translation>%1（磁盘剩余 %2 MB；后续帧和文件索引需要 %3 MB）</translation>
    </message>
    <message>
        <source>no frame came from the camera</source>
        <translation>摄像头未送来任何帧</translation>
    </message>
    <message>
        <source>the file holds %1 of %2 frames</source>
        <translation>文件包含 %2 帧中的 %1 帧</translation>
    </message>
    <message>
        <source>the video encoder takes frames of at most %1 × %1 pixels; the camera&apos;s are %2 × %3</source>
        <translation>视频编码器最多接受 %1 × %1 像素的帧；相机的帧为 %2 × %3</translation>
    </message>
</context>
<context>
    <name>CameraCaptureBox</name>
    <message>
        <source>Play/Pause [Space]</source>
        <translation>播放/暂停 [空格]</translation>
    </message>
    <message>
        <source>Save as Copy [Ctrl+A]</source>
        <translation>另存副本 [Ctrl+A]</translation>
    </message>
    <message>
        <source>Save Image [F10]</source>
        <translation>保存图像 [F10]</translation>
    </message>
    <message>
        <source>Capture Image [F11]</source>
        <translation>捕获图像 [F11]</translation>
    </message>
    <message>
        <source>Record Audio [F1]</source>
        <translation>录制音频 [F1]</translation>
    </message>
    <message>
        <source>Capture Video [F9]</source>
        <translation>录制视频 [F9]</translation>
    </message>
    <message>
        <source>Stop Recording [F1]</source>
        <translation>停止录音 [F1]</translation>
    </message>
</context>
<context>
    <name>CameraControl</name>
    <message>
        <source>Camera Control</source>
        <translation>相机控制</translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation>相机设置</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Working Distance</source>
        <translation>工作距离</translation>
    </message>
    <message>
        <source>DefaultValue is 230mm. Check Help for more information!</source>
        <translation>默认值为 230 毫米。更多信息请查看帮助！</translation>
    </message>
    <message>
        <source>Lens Distortion Correction</source>
        <translation>镜头畸变校正</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Default Screen Size is 24 Inch. Check Help for more information!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;默认屏幕尺寸为 24 英寸。更多信息请查看帮助！&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Macro Lens</source>
        <translation>微距镜头</translation>
    </message>
    <message>
        <source>Change Lens</source>
        <translation>更换镜头</translation>
    </message>
    <message>
        <source>No Lens</source>
        <translation>无镜头</translation>
    </message>
    <message>
        <source>+1 Lens</source>
        <translation>+1 镜头</translation>
    </message>
    <message>
        <source>+2 Lens</source>
        <translation>+2 镜头</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>+3 镜头</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>+5 镜头</translation>
    </message>
    <message>
        <source>Select Camera</source>
        <translation>选择相机</translation>
    </message>
    <message>
        <source>No Brelvanta Camera Detected!!</source>
        <translation>未检测到 Brelvanta 相机！！</translation>
    </message>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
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
        <translation>启用/禁用镜头畸变校正</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Optics</source>
        <translation>光学</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>启用/禁用自动对焦</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>对焦</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>变焦</translation>
    </message>
    <message>
        <source>Decrease Zoom</source>
        <translation>减小变焦</translation>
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
        <translation>增大变焦</translation>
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
        <translation>光圈</translation>
    </message>
    <message>
        <source>Decrease Iris</source>
        <translation>减小光圈</translation>
    </message>
    <message>
        <source>Increase Iris</source>
        <translation>增大光圈</translation>
    </message>
    <message>
        <source>Increase Focus</source>
        <translation>增大对焦</translation>
    </message>
    <message>
        <source>Decrease Focus</source>
        <translation>减小对焦</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>暖色</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>冷色</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>一键</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Auto Brightness</source>
        <translation>自动亮度</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Brightness</source>
        <translation>启用/禁用自动亮度</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>减小曝光</translation>
    </message>
    <message>
        <source>Increase Exposure</source>
        <translation>增大曝光</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快门</translation>
    </message>
    <message>
        <source>Decrease Shutter</source>
        <translation>减小快门</translation>
    </message>
    <message>
        <source>Increase Shutter</source>
        <translation>增大快门</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Decrease Gain</source>
        <translation>减小增益</translation>
    </message>
    <message>
        <source>Increase Gain</source>
        <translation>增大增益</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>预设 2</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>预设 5</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>预设 4</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>预设 3</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>预设 1</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 2 for Focus Stacking</source>
        <translation>启用/禁用预设 2 用于焦点堆叠</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 1 for Focus Stacking</source>
        <translation>启用/禁用预设 1 用于焦点堆叠</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 3 for Focus Stacking</source>
        <translation>启用/禁用预设 3 用于焦点堆叠</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 4 for Focus Stacking</source>
        <translation>启用/禁用预设 4 用于焦点堆叠</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 5 for Focus Stacking</source>
        <translation>启用/禁用预设 5 用于焦点堆叠</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>保存预设</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>已保存！</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Hide Camera Controls</source>
        <translation>隐藏相机控制</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>断开相机</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>+5 Lens</source>
        <translation>+5 镜头</translation>
    </message>
    <message>
        <source>+10 Lens</source>
        <translation>+10 镜头</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>+3 镜头</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>无法保存预设。</translation>
    </message>
</context>
<context>
    <name>CameraControlsLock</name>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>两次输入的密码不一致！请重试！</translation>
    </message>
</context>
<context>
    <name>CameraControlsPassword</name>
    <message>
        <source>Camera Controls Login</source>
        <translation>相机控制登录</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>BRELVANTA Camera Controls Login</source>
        <translation>BRELVANTA 相机控制登录</translation>
    </message>
    <message>
        <source>Type Password:</source>
        <translation>输入密码：</translation>
    </message>
    <message>
        <source>Wrong Password! If you forgot your password, contact Brelvanta!</source>
        <translation>密码错误！如果忘记了密码，请联系 Brelvanta！</translation>
    </message>
    <message>
        <source>Password should not contain empty space!</source>
        <translation>密码不能包含空格！</translation>
    </message>
    <message>
        <source>Password should not be empty!</source>
        <translation>密码不能为空！</translation>
    </message>
    <message>
        <source>The password could not be saved.</source>
        <translation>无法保存密码。</translation>
    </message>
    <message>
        <source>The stored password is missing or damaged. Type the master password:</source>
        <translation>已保存的密码缺失或已损坏。请输入主密码：</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustment</name>
    <message>
        <source>Adjust Image</source>
        <translation>调整图像</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustmentVideo</name>
    <message>
        <source>Video Adjustment</source>
        <translation>视频调整</translation>
    </message>
</context>
<context>
    <name>ControlPassword</name>
    <message>
        <source>Camera Controls Password</source>
        <translation>相机控制密码</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Set Camera Controls Password:</source>
        <translation>设置相机控制密码：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation>再次输入密码：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CountingForm</name>
    <message>
        <source>Counting</source>
        <translation>计数</translation>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>字体和颜色</translation>
    </message>
</context>
<context>
    <name>DXFImage</name>
    <message>
        <source>Read Error!</source>
        <translation>读取错误！</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>无法打开当前文件！</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>The graticule picture could not be saved:</source>
        <translation>无法保存分划板图像：</translation>
    </message>
</context>
<context>
    <name>DXFScene</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>Show/Hide Text</source>
        <translation>显示/隐藏文本</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>字体和颜色</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>更改文本</translation>
    </message>
    <message>
        <source>Rescale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Scale Value</source>
        <translation>缩放值</translation>
    </message>
    <message>
        <source>Drawing Thickness</source>
        <translation>绘图粗细</translation>
    </message>
    <message>
        <source>Thickness Value</source>
        <translation>粗细值</translation>
    </message>
</context>
<context>
    <name>DXFThresh</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>DXF Thresholding</source>
        <translation>DXF 阈值处理</translation>
    </message>
    <message>
        <source>Auto Thresholding</source>
        <translation>自动阈值</translation>
    </message>
    <message>
        <source>Manual Thresholding</source>
        <translation>手动阈值</translation>
    </message>
    <message>
        <source>Filter Strength</source>
        <translation>滤波强度</translation>
    </message>
    <message>
        <source>Lower Threshold Pixel Value</source>
        <translation>下阈值像素值</translation>
    </message>
    <message>
        <source>Higher Threshold Pixel Value</source>
        <translation>上阈值像素值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>DeviceAudioSource</name>
    <message>
        <source>The audio input &quot;%1&quot; could not be started.</source>
        <translation>无法启动音频输入“%1”。</translation>
    </message>
    <message>
        <source>The audio input &quot;%1&quot; stopped delivering sound.</source>
        <translation>音频输入“%1”已停止提供声音。</translation>
    </message>
</context>
<context>
    <name>DeviceResolutionDialog</name>
    <message>
        <source>Device Resolution</source>
        <translation>设备分辨率</translation>
    </message>
    <message>
        <source>Ultra HD resolution (3840 x 2160) at 25 FPS</source>
        <translation>超高清分辨率 (3840 x 2160)，25 FPS</translation>
    </message>
    <message>
        <source>Full HD resolution (1920 x 1080) at 60 FPS</source>
        <translation>全高清分辨率 (1920 x 1080)，60 FPS</translation>
    </message>
    <message>
        <source>HD resolution (1280 x 720) at 60 FPS</source>
        <translation>高清分辨率 (1280 x 720)，60 FPS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Annotation text</source>
        <translation>注释文本</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>输入注释文本： </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DxfDrawingWriter</name>
    <message>
        <source>its entities %1;</source>
        <translation>其对象 %1；</translation>
    </message>
    <message>
        <source>its layers, units, version and other settings. The drawing is saved as this window shows it.</source>
        <translation>其图层、单位、版本及其他设置。图纸将按本窗口显示的样子保存。</translation>
    </message>
    <message>
        <source>%1 was changed, moved or removed since it was opened.</source>
        <translation>%1 自打开以来已被更改、移动或删除。</translation>
    </message>
    <message>
        <source>The save can write neither in their own bytes nor as the window shows them these entities of %1:</source>
        <translation>保存既无法以自身字节、也无法按窗口显示的样子写入 %1 中的这些实体：</translation>
    </message>
    <message>
        <source>The save cannot copy %1 as it was opened, so it cannot keep what the window does not show:</source>
        <translation>保存无法按打开时的样子复制 %1，因此无法保留窗口未显示的内容：</translation>
    </message>
    <message>
        <source>The ENTITIES section of %1 has no end (ENDSEC).</source>
        <translation>%1 的 ENTITIES 段没有结尾（ENDSEC）。</translation>
    </message>
    <message>
        <source>%1 holds no ENTITIES section to save into.</source>
        <translation>%1 不含可保存到其中的 ENTITIES 段。</translation>
    </message>
    <message>
        <source>%1 is larger than 2 GiB, more than a save over it can copy.</source>
        <translation>%1 大于 2 GiB，超出覆盖保存所能复制的大小。</translation>
    </message>
    <message>
        <source>The save cannot write the edits of these entities of %1 in their own bytes (a plane turned away from the drawing&apos;s, or a point it cannot read), so it writes them anew as the window shows them, without their linetype, lineweight and extended data:</source>
        <translation>保存无法在 %1 中这些图元自身的字节里写入对它们的编辑（平面相对图纸倾斜，或某个点无法读取），因此按窗口显示的样子重新写入它们，不保留其线型、线宽和扩展数据：</translation>
    </message>
</context>
<context>
    <name>DxfImport</name>
    <message>
        <source>The file could not be opened.</source>
        <translation>无法打开该文件。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>该文件为空。</translation>
    </message>
    <message>
        <source>The file is not a DXF drawing in text form.</source>
        <translation>该文件不是文本格式的 DXF 图纸。</translation>
    </message>
    <message>
        <source>The file ends before the end of the drawing; it may have been cut short.</source>
        <translation>文件在图纸结束之前就结束了，可能已被截断。</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message numerus="yes">
        <source>%n entities beyond the limit of one drawing were skipped.</source>
        <translation>
            <numerusform>已跳过超出单个图纸上限的 %n 个图元。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values were cut to a size that can be drawn.</source>
        <translation>
            <numerusform>%n 个数值已被截断为可绘制的大小。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entities of kinds that cannot be shown were skipped: %1.</source>
        <translation>
            <numerusform>已跳过 %n 个无法显示类型的图元：%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entities with values that cannot be drawn were skipped: %1.</source>
        <translation>
            <numerusform>已跳过 %n 个数值无法绘制的图元：%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block references nested deeper than %1 levels were not drawn.</source>
        <translation>
            <numerusform>有 %n 个嵌套超过 %1 层的块参照未绘制。</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 should hold a group code (a whole number) but reads &quot;%2&quot;: the file is damaged.</source>
        <translation>第 %1 行应为组码（整数），但内容为“%2”：文件已损坏。</translation>
    </message>
    <message>
        <source>Line %1 should hold a number (group %2) but reads &quot;%3&quot;: the file is damaged.</source>
        <translation>第 %1 行应为数字（组 %2），但内容为“%3”：文件已损坏。</translation>
    </message>
    <message>
        <source>Line %1 should hold a whole number (group %2) but reads &quot;%3&quot;: the file is damaged.</source>
        <translation>第 %1 行应为整数（组 %2），但内容为“%3”：文件已损坏。</translation>
    </message>
    <message>
        <source>Counts in the file that announce more values than follow them were read as the values that follow: %1.</source>
        <translation>文件中声明的数量多于其后实际数值的计数已按其后的数值读取：%1。</translation>
    </message>
    <message>
        <source>Block references left out when the drawing reached its limit (%1 entities in all, %2 of them drawn by block references): %3.</source>
        <translation>图纸达到上限（共 %1 个对象，其中 %2 个由块参照绘制）时略去的块参照：%3。</translation>
    </message>
    <message>
        <source>Whole numbers beyond the largest a drawing can hold (2147483647), read as that number: %1.</source>
        <translation>超出图纸可容纳的最大整数（2147483647）的整数，已按该数读取：%1。</translation>
    </message>
    <message>
        <source>Texts shown by their first %1 characters (a save keeps them whole): %2.</source>
        <translation>仅显示前 %1 个字符的文本（保存时保留全文）：%2。</translation>
    </message>
</context>
<context>
    <name>DxfWindow</name>
    <message>
        <source>Open DXF File</source>
        <translation>打开 DXF 文件</translation>
    </message>
    <message>
        <source>Save Overlay as DXF/PNG</source>
        <translation>将叠加层另存为 DXF/PNG</translation>
    </message>
    <message>
        <source>Save All as PNG</source>
        <translation>全部另存为 PNG</translation>
    </message>
    <message>
        <source>Live/Freeze</source>
        <translation>实时/冻结</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>缩放以适应屏幕</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Magnification Tracking</source>
        <translation>放大倍率跟踪</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>相机控制</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>校准像素尺寸： </translation>
    </message>
    <message>
        <source>Reading the drawing...</source>
        <translation>正在读取图纸...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>读取错误！</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>无法打开当前文件！</translation>
    </message>
    <message>
        <source>DXF File</source>
        <translation>DXF 文件</translation>
    </message>
    <message>
        <source>Choose DXF File</source>
        <translation>选择 DXF 文件</translation>
    </message>
    <message>
        <source>Vector File (*.dxf)</source>
        <translation>矢量文件 (*.dxf)</translation>
    </message>
    <message>
        <source>Erase all!</source>
        <translation>全部清除！</translation>
    </message>
    <message>
        <source>Drawings will be erased! Are you sure you want to continue?</source>
        <translation>图纸将被清除！确定要继续吗？</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Failed to save DXF file. DXF drawings are empty!</source>
        <translation>保存 DXF 文件失败。DXF 图纸为空！</translation>
    </message>
    <message>
        <source>Save DXF File</source>
        <translation>保存 DXF 文件</translation>
    </message>
    <message>
        <source>The file could not be saved:</source>
        <translation>无法保存该文件：</translation>
    </message>
    <message>
        <source>Failed to save DXF file as an Image. DXF drawings are empty!</source>
        <translation>将 DXF 文件另存为图像失败。DXF 图纸为空！</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>图像已保存！</translation>
    </message>
    <message>
        <source>Select </source>
        <translation>选择 </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>绘制直线</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>多段线</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>绘制圆</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>绘制多边形</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>绘制矩形</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>绘制椭圆</translation>
    </message>
    <message>
        <source>Draw Annotation</source>
        <translation>添加注释</translation>
    </message>
    <message>
        <source>Select a DXF file to enable drawings!</source>
        <translation>请选择一个 DXF 文件以启用绘图！</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Optical Edge Detection</source>
        <translation>光学边缘检测</translation>
    </message>
    <message>
        <source>Move DXF Items</source>
        <translation>移动 DXF 图元</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>DXF File(*.dxf)</source>
        <translation>DXF 文件(*.dxf)</translation>
    </message>
    <message>
        <source>Image(*.png *.PNG)</source>
        <translation>图像(*.png *.PNG)</translation>
    </message>
    <message>
        <source>All the unsaved drawings will be erased.
Are you sure you want to choose another DXF drawing?</source>
        <translation>所有未保存的图纸都将被清除。
确定要选择另一个 DXF 图纸吗？</translation>
    </message>
    <message>
        <source>Close DXF Edit and Overlay</source>
        <translation>关闭 DXF 编辑与叠加</translation>
    </message>
    <message>
        <source>Unsaved drawings will be erased.
Are you sure you want to close?</source>
        <translation>未保存的图形将被清除。
确定要关闭吗？</translation>
    </message>
    <message>
        <source>Save it anyway?</source>
        <translation>仍要保存吗？</translation>
    </message>
    <message>
        <source>The save writes these entities of %1 as what the window shows of them, not as the file has them (a block reference as the lines it draws):</source>
        <translation>保存会按窗口显示的样子写入 %1 的这些实体，而不是按文件中的原样（块参照写为它所绘制的线条）：</translation>
    </message>
</context>
<context>
    <name>FileCopier</name>
    <message>
        <source>No destination was chosen.</source>
        <translation>未选择目标位置。</translation>
    </message>
    <message>
        <source>The source and the destination are the same file.</source>
        <translation>源文件和目标文件是同一个文件。</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>复制已取消。</translation>
    </message>
    <message>
        <source>The source changed while it was copied.</source>
        <translation>复制过程中源文件发生了变化。</translation>
    </message>
</context>
<context>
    <name>FileErrorText</name>
    <message>
        <source>the disk is full. Free some space on it, or choose another disk, and try again.</source>
        <translation>磁盘已满。请释放一些空间或选择其他磁盘，然后重试。</translation>
    </message>
    <message>
        <source>your share of the disk (quota) is used up. Free some space, or choose another disk, and try again.</source>
        <translation>您的磁盘配额已用完。请释放一些空间或选择其他磁盘，然后重试。</translation>
    </message>
    <message>
        <source>the disk is read-only (write-protected). Choose another disk.</source>
        <translation>磁盘为只读（写保护）。请选择其他磁盘。</translation>
    </message>
    <message>
        <source>you do not have permission to change files there. Choose another folder.</source>
        <translation>您无权更改该位置的文件。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>the file is too large for that disk.</source>
        <translation>文件对该磁盘来说太大。</translation>
    </message>
    <message>
        <source>the name is too long for that disk.</source>
        <translation>名称对该磁盘来说太长。</translation>
    </message>
    <message>
        <source>the disk could not be read or written. Check that it is still connected.</source>
        <translation>无法读取或写入磁盘。请检查它是否仍然连接。</translation>
    </message>
    <message>
        <source>the file or folder does not exist (any more).</source>
        <translation>文件或文件夹不存在（或已不存在）。</translation>
    </message>
    <message>
        <source>too many files are open. Close some programs and try again.</source>
        <translation>打开的文件过多。请关闭一些程序后重试。</translation>
    </message>
    <message>
        <source>the copy could not be written. Check that the disk is not full and can be written.</source>
        <translation>无法写入副本。请检查磁盘是否已满以及是否可写。</translation>
    </message>
</context>
<context>
    <name>FilePaste</name>
    <message>
        <source>its comment file could not follow it; the picture is now named %1.</source>
        <translation>其注释文件无法随之移动；图片现在名为 %1。</translation>
    </message>
    <message>
        <source>no free name was found for it in the folder.</source>
        <translation>在该文件夹中找不到可用的名称。</translation>
    </message>
    <message>
        <source>%1 could not be pasted: %2</source>
        <translation>无法粘贴 %1：%2</translation>
    </message>
    <message>
        <source>%1 was copied but could not be removed from its folder.</source>
        <translation>%1 已复制，但无法从其文件夹中移除。</translation>
    </message>
    <message>
        <source>a folder cannot be pasted into itself.</source>
        <translation>文件夹不能粘贴到其自身中。</translation>
    </message>
    <message>
        <source>In %1, these are no files, folders or links and were not copied: %2</source>
        <translation>在 %1 中，以下项目既不是文件、文件夹也不是链接，未被复制：%2</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>The file as it was is unchanged.</source>
        <translation>原文件保持不变。</translation>
    </message>
    <message>
        <source>No part of it was left on the disk.</source>
        <translation>磁盘上没有留下任何部分。</translation>
    </message>
    <message>
        <source>the file is read-only. Save it under another name, or allow changes to it first.</source>
        <translation>该文件为只读。请以其他名称保存，或先允许修改该文件。</translation>
    </message>
    <message>
        <source>the file could not be written whole.</source>
        <translation>无法完整写入该文件。</translation>
    </message>
    <message>
        <source>the file has other names (hard links), which would keep its old content if it were replaced. Save it under another name.</source>
        <translation>该文件还有其他名称（硬链接），替换后它们仍会保留旧内容。请以其他名称保存。</translation>
    </message>
    <message>
        <source>the file belongs to a group you are not a member of, which would lose its rights to it if it were replaced. Save it under another name.</source>
        <translation>该文件属于一个您不是其成员的组，替换后该组将失去对它的权限。请以其他名称保存。</translation>
    </message>
    <message>
        <source>another program saved a file under this name meanwhile. That file was kept as it is, and nothing of this one was left on the disk.</source>
        <translation>另一个程序在此期间以此名称保存了一个文件。该文件保持原样，而此文件没有任何部分留在磁盘上。</translation>
    </message>
</context>
<context>
    <name>FocusStackingWidget</name>
    <message>
        <source>Focus Stacking</source>
        <translation>焦点堆栈</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Automate Focus Stacking</source>
        <translation>自动焦点堆栈</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Manual Focus Stacking</source>
        <translation>手动焦点堆栈</translation>
    </message>
    <message>
        <source>Clear all Images</source>
        <translation>清除所有图像</translation>
    </message>
    <message>
        <source>Choose images from the folder</source>
        <translation>从文件夹中选择图像</translation>
    </message>
    <message>
        <source>Enhanced Focus Stacking</source>
        <translation>增强焦点堆栈</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Can add a Maximum of 40 Images!</source>
        <translation>最多只能添加 40 张图像！</translation>
    </message>
    <message>
        <source>Color images are only allowed!</source>
        <translation>仅允许彩色图像！</translation>
    </message>
    <message>
        <source>Images should have same Size!</source>
        <translation>图像必须具有相同的尺寸！</translation>
    </message>
    <message>
        <source>Select a minimum of 2 images!!</source>
        <translation>请至少选择 2 张图像！！</translation>
    </message>
    <message>
        <source>Failed to Process. Check Images!!</source>
        <translation>处理失败。请检查图像！！</translation>
    </message>
    <message>
        <source>Processing....</source>
        <translation>正在处理....</translation>
    </message>
    <message>
        <source>Processed!!!</source>
        <translation>处理完成！！！</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>所有文件 (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Only the first 40 Images are stored!!</source>
        <translation>仅保留前 40 张图像！！</translation>
    </message>
    <message>
        <source>Auto needs the camera head, and none was found. Stack pictures by hand with Manual.</source>
        <translation>自动需要摄像头云台，但未找到。请用手动方式堆栈图片。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stacked: %2</source>
        <translation>无法堆叠“%1”：%2</translation>
    </message>
</context>
<context>
    <name>FullVersionMenu</name>
    <message>
        <source>Measurement Menu</source>
        <translation>测量菜单</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <source>OverLay Menu</source>
        <translation>叠加菜单</translation>
    </message>
    <message>
        <source>Annotation and Count</source>
        <translation>注释和计数</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>比较图像</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>相机控制</translation>
    </message>
    <message>
        <source>Focus Stacking</source>
        <translation>焦点堆栈</translation>
    </message>
    <message>
        <source>Predefined Calibrations</source>
        <translation>预定义校准</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>图像调整</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>畸变校正</translation>
    </message>
</context>
<context>
    <name>GaugeDialog</name>
    <message>
        <source>GaugeDialog</source>
        <translation>量规</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>量规</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>输入注释文本： </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>The page does not exist (xdg-open, exit code 2).</source>
        <translation>该页面不存在（xdg-open，退出代码 2）。</translation>
    </message>
    <message>
        <source>No web browser or other program for web pages was found (xdg-open, exit code 3).</source>
        <translation>未找到网页浏览器或其他可显示网页的程序（xdg-open，退出代码 3）。</translation>
    </message>
    <message>
        <source>The program for web pages failed (xdg-open, exit code 4).</source>
        <translation>显示网页的程序运行失败（xdg-open，退出代码 4）。</translation>
    </message>
    <message>
        <source>xdg-open ended with exit code %1.</source>
        <translation>xdg-open 以退出代码 %1 结束。</translation>
    </message>
</context>
<context>
    <name>ImageCommentsWidget</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>在此处输入注释。</translation>
    </message>
</context>
<context>
    <name>ImageComparisonFrame</name>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>重置视图</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>未校准</translation>
    </message>
    <message>
        <source>1 pixel = %1 %2</source>
        <translation>1 像素 = %1 %2</translation>
    </message>
</context>
<context>
    <name>ImageComparisonWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>比较窗口</translation>
    </message>
    <message>
        <source>1 Image</source>
        <translation>1 张图像</translation>
    </message>
    <message>
        <source>2 Images</source>
        <translation>2 张图像</translation>
    </message>
    <message>
        <source>4 Images</source>
        <translation>4 张图像</translation>
    </message>
    <message>
        <source>Overlay Images</source>
        <translation>叠加图像</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Sync View</source>
        <translation>同步视图</translation>
    </message>
    <message>
        <source>Panorama View</source>
        <translation>全景视图</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>保存副本</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>适应视图</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Lateral displacement</source>
        <translation>横向移动</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>重置视图</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>重置旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>重置不透明度</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be compared.</source>
        <translation>“%1”不是可以比较的图像。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>图像拼接</translation>
    </message>
    <message>
        <source>Not enough images to perform stitching!</source>
        <translation>图像数量不足，无法拼接！</translation>
    </message>
    <message>
        <source>Failed to find similarity between images!</source>
        <translation>未能找到图像之间的相似之处！</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>副本另存为</translation>
    </message>
    <message>
        <source>The panorama could not be saved as
%1

%2</source>
        <translation>无法将全景图保存为
%1

%2</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>来源错误！</translation>
    </message>
    <message>
        <source>The picture in view %1</source>
        <translation>视图 %1 中的图片</translation>
    </message>
    <message>
        <source>These pictures have nothing in common with the others and are not in the panorama:
%1</source>
        <translation>这些图片与其他图片没有共同之处，未包含在全景图中：
%1</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>图像 (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;图像 (*.jpg *.jpeg *.JPEG *.JPG);;图像 (*.bmp *.BMP);;图像 (*.tif *.tiff *.TIF *.TIFF);;图像 (*.png *.PNG)</translation>
    </message>
    <message>
        <source>Joining the pictures into a panorama</source>
        <translation>正在将图像拼接为全景图</translation>
    </message>
    <message>
        <source>Joining the panorama...</source>
        <translation>正在拼接全景图...</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>全景图</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stop joining the pictures</source>
        <translation>停止拼接图像</translation>
    </message>
</context>
<context>
    <name>JpegReader</name>
    <message>
        <source>its data ends before the picture does.</source>
        <translation>其数据在图片结束之前就已中断。</translation>
    </message>
    <message>
        <source>decoding it would take more than the %1 MB its size allows.</source>
        <translation>解码它需要的内存超过其大小所允许的 %1 MB。</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it.</source>
        <translation>没有足够的内存来解码。</translation>
    </message>
    <message>
        <source>its reading was cancelled.</source>
        <translation>其读取已取消。</translation>
    </message>
    <message>
        <source>it is coded in more than %1 scans, more passes over its pixels than a picture needs.</source>
        <translation>它以超过 %1 次扫描编码，对像素的遍历次数超出了任何图片的需要。</translation>
    </message>
</context>
<context>
    <name>JpegWriter</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>没有可保存的图片。</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; is too long for a JPEG picture.</source>
        <translation>文本“%1”对于 JPEG 图片来说太长。</translation>
    </message>
    <message>
        <source>There is not enough memory to save the picture.</source>
        <translation>内存不足，无法保存图片。</translation>
    </message>
    <message>
        <source>The picture is too large to be saved as a JPEG file.</source>
        <translation>图片太大，无法保存为 JPEG 文件。</translation>
    </message>
</context>
<context>
    <name>LiveComparisonView</name>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
</context>
<context>
    <name>LiveComparisonWidget</name>
    <message>
        <source>Sync View</source>
        <translation>同步视图</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>实时比较窗口</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>参考图像的格式与实时图像不同！
参考图像将被缩放。</translation>
    </message>
    <message>
        <source>Wrong source</source>
        <translation>错误的来源</translation>
    </message>
</context>
<context>
    <name>MailHandoff</name>
    <message>
        <source>Send As Email</source>
        <translation>作为电子邮件发送</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Something has prevented Email to open. Check your default mail!</source>
        <translation>有问题导致电子邮件无法打开。请检查您的默认邮件程序！</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer, so the files cannot be attached to a new message.
Set up an e-mail program as the default for e-mail, or attach the files by hand:
%1</source>
        <translation>此计算机上未设置电子邮件程序，因此无法将文件附加到新邮件。
请设置默认电子邮件程序，或手动附加这些文件：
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
        <translation>选择项目</translation>
    </message>
    <message>
        <source>Change Image View</source>
        <translation>更改图像视图</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>Save Image with Measurements, Annotations etc. [Ctrl+S]||F10</source>
        <translation>保存带测量、注释等的图像 [Ctrl+S]||F10</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>保存副本</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Select Work Folder</source>
        <translation>选择工作文件夹</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>创建报告</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>预览图像</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>打印图像</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Exit Brelvanta</source>
        <translation>退出 Brelvanta</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>自动检测设备</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>自动查找设备</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>输入设备</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>设备分辨率</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>编辑放大倍率</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>显示实时图像</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Overlay View</source>
        <translation>叠加视图</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>间隔显示</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>比较图像</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>实时比较窗口</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>实时比较</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>缩小 [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>放大 [F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>缩放至适合屏幕</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F2]</source>
        <translation>缩放至适合屏幕 [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>图像原始大小</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F5]</source>
        <translation>图像原始大小 [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>全屏 [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>图像调整</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>图像信息</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>显示图像信息</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>导出测量结果</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>显示表格</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>清除所有项目 [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>曲线长度</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>测量自由曲线</translation>
    </message>
    <message>
        <source>Free Line</source>
        <translation>自由线</translation>
    </message>
    <message>
        <source>Measure a Free Form Distance</source>
        <translation>测量自由距离</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>自由形状</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>测量自由面积</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多边形</translation>
    </message>
    <message>
        <source>Measure a Polygon</source>
        <translation>测量多边形</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>计数对象</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>撤销上一个项目 [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>重做上一个撤销的项目 [Ctrl+Shift+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Reference Scale</source>
        <translation>参考比例尺</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>绘制矩形</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>显示标尺</translation>
    </message>
    <message>
        <source>Show  Crosshair</source>
        <translation>显示十字线</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>Digital Graticule</source>
        <translation>数字分划板</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>注释线</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>带线注释</translation>
    </message>
    <message>
        <source>Arrow Drawing</source>
        <translation>绘制箭头</translation>
    </message>
    <message>
        <source>Draw Arrow</source>
        <translation>绘制箭头</translation>
    </message>
    <message>
        <source>Circle Drawing</source>
        <translation>绘制椭圆</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>绘制椭圆</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>测量距离</translation>
    </message>
    <message>
        <source>Simple Distance</source>
        <translation>简单距离</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>三点角度</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>通过三点测量角度</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>两线角度</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>通过绘制两条线测量角度</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>三点半径</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>通过三点测量圆</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>按半径</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>按半径测量圆</translation>
    </message>
    <message>
        <source>ConcentricCircle3Point</source>
        <translation>三点同心圆</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by 3 Points</source>
        <translation>通过三点绘制同心圆</translation>
    </message>
    <message>
        <source>ConcentricCircleByRadius</source>
        <translation>按半径同心圆</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by Radius</source>
        <translation>按半径绘制同心圆</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>快速帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>BrelvantaPixelCalibration Magnification</source>
        <translation>放大倍率校准</translation>
    </message>
    <message>
        <source>BrelvantaPixelCalibration by Given Distance in [mm]</source>
        <translation>按给定距离校准 [mm]</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Set as Root Directory</source>
        <translation>设为根目录</translation>
    </message>
    <message>
        <source>Root to Home Directory</source>
        <translation>根目录设为主目录</translation>
    </message>
    <message>
        <source>Sets C:\ as Root</source>
        <translation>将 C:\ 设为根目录</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>DXF Overlay Window</source>
        <translation>DXF 叠加窗口</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>拍摄图像 [F11]</translation>
    </message>
    <message>
        <source>Stop Live Image</source>
        <translation>停止实时图像</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>冻结实时图像</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>相机属性</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Searching for BRELVANTA Camera......</source>
        <translation>正在搜索 BRELVANTA 相机......</translation>
    </message>
    <message>
        <source>Mouse Right Click: Disconnect
Mouse Left Click:Show Camera Controls Dialog</source>
        <translation>鼠标右键：断开
鼠标左键：显示相机控制对话框</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>相机控制</translation>
    </message>
    <message>
        <source>No BRELVANTA Camera!</source>
        <translation>没有 BRELVANTA 相机！</translation>
    </message>
    <message>
        <source>No BRELVANTA Camera Detected (Q74/Q54/V74/J18)! Check the serial port connection!</source>
        <translation>未检测到 BRELVANTA 相机（Q74/Q54/V74/J18）！请检查串口连接！</translation>
    </message>
    <message>
        <source>Camera Failure!</source>
        <translation>相机故障！</translation>
    </message>
    <message>
        <source>Camera failed to respond! Try reconnecting the serial port!</source>
        <translation>相机无响应！请尝试重新连接串口！</translation>
    </message>
    <message>
        <source>Calibration Modified!</source>
        <translation>校准已修改！</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>1 毫米的标准校准调整了 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation>（当前校准）。</translation>
    </message>
    <message>
        <source>Reseting Error Function</source>
        <translation>重置误差函数</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the adjusted calibration factor for current magnification to factory set default value?</source>
        <translation>确定要将当前放大倍率的已调整校准系数重置为出厂默认值吗？</translation>
    </message>
    <message>
        <source>No BRELVANTA video capture hardware found. Please select Input device.</source>
        <translation>未找到 BRELVANTA 视频采集硬件。请选择输入设备。</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>没有视频采集硬件。</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Capillaroscopy device is disconnected!</source>
        <translation>毛细血管镜设备已断开！</translation>
    </message>
    <message>
        <source>System Error!</source>
        <translation>系统错误！</translation>
    </message>
    <message>
        <source>An unknown error has occurred. BRELVANTA software will be restarted!</source>
        <translation>发生未知错误。BRELVANTA 软件将重新启动！</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>冻结实时图像 [空格]</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>显示实时图像 [空格]</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>放大倍率：未选择</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>数字变焦：</translation>
    </message>
    <message>
        <source>Video Recording Failed! Check if the video is in live mode!</source>
        <translation>视频录制失败！请检查视频是否处于实时模式！</translation>
    </message>
    <message>
        <source>Processing Failed!</source>
        <translation>处理失败！</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Processing Please Wait....</source>
        <translation>正在处理，请稍候....</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Please wait while it may take up to 15 seconds...</source>
        <translation>请稍候，可能需要长达 15 秒...</translation>
    </message>
    <message>
        <source>Processed!</source>
        <translation>处理完成！</translation>
    </message>
    <message>
        <source>Not live: the camera &quot;%1&quot; is disconnected.</source>
        <translation>非实时：摄像头“%1”已断开连接。</translation>
    </message>
    <message>
        <source>Camera Disconnected</source>
        <translation>摄像头已断开</translation>
    </message>
    <message>
        <source>The camera &quot;%1&quot; is disconnected. The picture on display is the last one it delivered.

It starts again by itself when it is connected again; Retry starts it now.</source>
        <translation>摄像头“%1”已断开连接。显示的画面是它提供的最后一帧。

重新连接后它会自动重新启动；点击“重试”立即启动。</translation>
    </message>
    <message>
        <source>Not live: the camera &quot;%1&quot; delivers no picture. Press F12 to restart it.</source>
        <translation>非实时：摄像头“%1”没有画面。按 F12 重新启动。</translation>
    </message>
    <message>
        <source>No picture: the camera &quot;%1&quot; could not be started. Press F12 to try again.</source>
        <translation>无画面：无法启动摄像头“%1”。按 F12 重试。</translation>
    </message>
    <message>
        <source>Camera head not answering: magnification and calibration stay as they were.</source>
        <translation>摄像头云台无响应：放大倍数和校准保持不变。</translation>
    </message>
    <message>
        <source>Video Recording Failed! The video &quot;%1&quot; cannot be written: %2</source>
        <translation>视频录制失败！无法写入视频“%1”：%2</translation>
    </message>
    <message>
        <source>Video Recording Failed!</source>
        <translation>视频录制失败！</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; could not be written to the end: %2

The recording has stopped; the part recorded before plays.</source>
        <translation>视频“%1”未能完整写入：%2

录制已停止；之前录制的部分可以播放。</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; could not be written: %2

The recording is lost; the incomplete file was removed.</source>
        <translation>无法写入视频“%1”：%2

录制已丢失；不完整的文件已被删除。</translation>
    </message>
    <message>
        <source>Restarting the camera &quot;%1&quot;...</source>
        <translation>正在重新启动相机“%1”...</translation>
    </message>
    <message>
        <source>The camera properties are those of the capillaroscope camera: choose it as the live device first.</source>
        <translation>相机属性属于毛细血管镜相机：请先将其选为实时设备。</translation>
    </message>
    <message>
        <source>The file could not be moved aside either; the next lens correction writes new maps over it.</source>
        <translation>该文件也无法移开；下次镜头校正将用新的映射覆盖它。</translation>
    </message>
    <message>
        <source>The file was set aside as %1; the next lens correction writes new maps.</source>
        <translation>该文件已另存为 %1；下次镜头校正将写入新的映射。</translation>
    </message>
    <message>
        <source>Lens Correction</source>
        <translation>镜头校正</translation>
    </message>
    <message>
        <source>The lens-correction maps %1 cannot be used: %2.</source>
        <translation>无法使用镜头校正映射 %1：%2。</translation>
    </message>
    <message>
        <source>Video Recording Failed! The camera&apos;s frames cannot be recorded: %1</source>
        <translation>视频录制失败！无法录制相机的帧：%1</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>视频录制</translation>
    </message>
    <message>
        <source>The recording has reached its time limit of %1 minutes and has stopped.</source>
        <translation>录制已达到 %1 分钟的时间限制，已停止。</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; was cut off when the program last ended. It has been mended and plays up to its last second recorded.</source>
        <translation>视频“%1”在程序上次结束时被截断。它已被修复，可播放到最后录制的一秒。</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; was cut off when the program last ended and cannot be mended: %2</source>
        <translation>视频“%1”在程序上次结束时被截断，无法修复：%2</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; is back but did not start again</source>
        <translation>摄像头“%1”已重新连接，但未能重新启动</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; came back with frames of %2 × %3 pixels; the recording&apos;s are %4 × %5</source>
        <translation>摄像头“%1”重新连接后的画面为 %2 × %3 像素；录像的画面为 %4 × %5</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; was away longer than one video can hold</source>
        <translation>摄像头“%1”断开的时间超过了一个视频所能容纳的长度</translation>
    </message>
    <message>
        <source>The camera &quot;%1&quot; is back: the recording goes on in the same video; its %2 s without the camera show the last frame before.</source>
        <translation>摄像头“%1”已重新连接：录像在同一视频中继续；摄像头断开的 %2 秒显示断开前的最后一帧。</translation>
    </message>
    <message>
        <source>The recording has stopped: %1.

The video &quot;%2&quot; holds what was recorded before and plays.</source>
        <translation>录像已停止：%1。

视频“%2”包含此前录制的内容，可以播放。</translation>
    </message>
</context>
<context>
    <name>MainwindowMeasurements</name>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>拖动绘制一条线。</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>在圆周上标记三个点绘制圆。</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>拖动半径绘制圆。</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>拖动两条线绘制角度。</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>标记三个点绘制角度。</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>绘制路径以创建曲线。</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>绘制路径以创建自由形状区域。</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>单击各个角绘制多边形。双击闭合多边形。</translation>
    </message>
    <message>
        <source>Draw point to point Free Lines . Double click to end the line.</source>
        <translation>逐点绘制自由线。双击结束线条。</translation>
    </message>
    <message>
        <source>Draw an ellipse by dragging</source>
        <translation>拖动绘制椭圆</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate.</source>
        <translation>从要标注的对象绘制一条线。</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>从要标注的对象绘制一条线并输入标注。</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>隐藏表格</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>显示表格</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>网格大小</translation>
    </message>
    <message>
        <source>Enter the grid size </source>
        <translation>输入网格大小 </translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>输入网格大小 [像素]：</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>您必须输入大于零的距离。</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>NVCMainWindow</name>
    <message>
        <source>There is no live image to capture!</source>
        <translation>没有可捕获的实时图像！</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>没有可保存的图像。</translation>
    </message>
    <message>
        <source>Image Not Saved</source>
        <translation>图像未保存</translation>
    </message>
    <message>
        <source>The picture could not be saved as
%1

%2</source>
        <translation>无法将图像保存为
%1

%2</translation>
    </message>
    <message>
        <source>No Magnification</source>
        <translation>无放大倍率</translation>
    </message>
    <message>
        <source>Audio Note Not Saved</source>
        <translation>音频备注未保存</translation>
    </message>
    <message>
        <source>The audio note could not be saved as
%1

%2</source>
        <translation>无法将音频备注保存为
%1

%2</translation>
    </message>
    <message>
        <source>The measurement table is too large to be stored in this picture format.</source>
        <translation>测量表太大，无法保存在此图片格式中。</translation>
    </message>
    <message>
        <source>The measurement table is too large to be stored in this picture format.
The picture was not saved as
%1</source>
        <translation>测量表太大，无法保存在此图片格式中。
图片未保存为
%1</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>无法保存图片：%1</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>内存不足，无法生成 %1 x %2 像素的图片。</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonFrame</name>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>适应视图</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>重置视图</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>Align Images</source>
        <translation>对齐图像</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>间隔显示</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>图像已保存！</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonWidget</name>
    <message>
        <source>Overlay Window</source>
        <translation>叠加窗口</translation>
    </message>
    <message>
        <source>Select Images</source>
        <translation>选择图像</translation>
    </message>
    <message>
        <source>Save Overlay</source>
        <translation>保存叠加图像</translation>
    </message>
    <message>
        <source>Switch Live View [Space]</source>
        <translation>切换实时视图 [空格]</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>间隔显示</translation>
    </message>
    <message>
        <source>Picture Alignment</source>
        <translation>图像对齐</translation>
    </message>
    <message>
        <source>Interval Display Timer</source>
        <translation>间隔显示计时</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>适应视图</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Full Screen View</source>
        <translation>全屏视图</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>重置视图</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>重置视图</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>重置旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>重置不透明度</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>所有文件 (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Alignment Failure!</source>
        <translation>对齐失败！</translation>
    </message>
    <message>
        <source>Select two images for alignment!</source>
        <translation>请选择两幅图像进行对齐！</translation>
    </message>
    <message>
        <source>Features are insufficient to align images!</source>
        <translation>特征不足，无法对齐图像！</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>错误的来源！</translation>
    </message>
    <message>
        <source>The overlay picture could not be read again to align it.

%1</source>
        <translation>无法重新读取叠加图片以进行对齐。

%1</translation>
    </message>
</context>
<context>
    <name>PictureComment</name>
    <message>
        <source>The picture %1 cannot be written: %2</source>
        <translation>无法写入图像 %1：%2</translation>
    </message>
    <message>
        <source>The comment is too long for the picture %1: a JPEG picture holds at most 65,000 characters of comment.</source>
        <translation>图片 %1 的注释太长：JPEG 图片最多只能保存 65,000 个注释字符。</translation>
    </message>
    <message>
        <source>The comment cannot be stored in %1: it is not a complete JPEG or PNG picture.</source>
        <translation>无法将注释保存到 %1：它不是完整的 JPEG 或 PNG 图片。</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>无法读取图像 %1：%2</translation>
    </message>
    <message>
        <source>The picture %1 cannot be edited: %2</source>
        <translation>无法编辑图片 %1：%2</translation>
    </message>
</context>
<context>
    <name>PictureCopy</name>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>%1 was saved, but its measurements file %2 could not be: %3</source>
        <translation>%1 已保存，但其测量文件 %2 未能保存：%3</translation>
    </message>
    <message>
        <source>%1 already exists, but it is the measurements file of no picture there: it may be a file of your own.</source>
        <translation>%1 已存在，但它不是该处任何图片的测量文件：它可能是您自己的文件。</translation>
    </message>
    <message>
        <source>%1 already exists and is the measurements file of %2 as well: a measurements file is named after its picture without the suffix.</source>
        <translation>%1 已存在，同时也是 %2 的测量文件：测量文件以其图片去掉扩展名后的名称命名。</translation>
    </message>
    <message>
        <source>Replace it with the measurements of %1?
Yes replaces it. No saves %2 without its measurements and keeps %3 as it is. Cancel saves nothing.</source>
        <translation>要用 %1 的测量数据替换它吗？
“是”将替换它。“否”将保存不含测量数据的 %2，并保留 %3 原样。“取消”不保存任何内容。</translation>
    </message>
    <message>
        <source>%1 was saved without its measurements: %2 already exists and was kept as it is.</source>
        <translation>%1 已保存，但未包含其测量数据：%2 已存在，已保留原样。</translation>
    </message>
    <message>
        <source>%1 was saved without its measurements: %2 appeared meanwhile and was kept as it is.</source>
        <translation>%1 已保存，但未包含其测量数据：%2 在此期间出现，已保留原样。</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The picture &apos;%1&apos; cannot be opened: %2</source>
        <translation>无法打开图像“%1”：%2</translation>
    </message>
    <message>
        <source>Unknown image format</source>
        <translation>未知的图像格式</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; cannot be read: %2</source>
        <translation>无法读取图像“%1”：%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a picture format the program writes.</source>
        <translation>“%1”不是本程序可写入的图像格式。</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>无法对图像进行编码。</translation>
    </message>
    <message>
        <source>The picture could not be written to the file.</source>
        <translation>无法将图片写入文件。</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is damaged and was not opened: %2</source>
        <translation>图片“%1”已损坏，未打开：%2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>无法读取其文件头</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; was not opened: %2</source>
        <translation>图片“%1”未打开：%2</translation>
    </message>
    <message>
        <source>the TIFF decoder could not read its data</source>
        <translation>TIFF 解码器无法读取其数据</translation>
    </message>
    <message>
        <source>at %1 pixels (%2 megapixels) it is larger than the %3 megapixels the program can show and measure.</source>
        <translation>其尺寸为 %1 像素（%2 百万像素），超过了程序可显示和测量的 %3 百万像素。</translation>
    </message>
    <message>
        <source>at %1 pixels it needs about %2 MB of memory, and only %3 MB are free.</source>
        <translation>其尺寸为 %1 像素，需要约 %2 MB 内存，而仅有 %3 MB 可用。</translation>
    </message>
    <message>
        <source>its %1 chunk claims %2 bytes, but only %3 follow in the file.</source>
        <translation>其 %1 块声明有 %2 字节，但文件中其后只有 %3 字节。</translation>
    </message>
    <message>
        <source>its segment %1 claims %2 bytes, but only %3 follow in the file.</source>
        <translation>其段 %1 声明有 %2 字节，但文件中其后只有 %3 字节。</translation>
    </message>
    <message>
        <source>the decoder could not make a picture of %1 × %2 pixels from it.</source>
        <translation>解码器无法从中生成 %1 × %2 像素的图片。</translation>
    </message>
    <message>
        <source>its compressed text (%1 chunk) inflates to more than %2 MB, more than any text of a picture needs.</source>
        <translation>其压缩文本（%1 块）解压后超过 %2 MB，超出任何图片文本所需。</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is incomplete or damaged and was not opened: %2</source>
        <translation>图片“%1”不完整或已损坏，未打开：%2</translation>
    </message>
    <message>
        <source>its header declares %1 pixels, which %2 bytes cannot hold.</source>
        <translation>其文件头声明了 %1 像素，%2 字节无法容纳。</translation>
    </message>
    <message>
        <source>its header declares %1 pixels, more than its %2 bytes can hold: beyond %3 megapixels a picture needs a byte of its file for every %4 pixels.</source>
        <translation>其文件头声明了 %1 像素，超过其 %2 字节所能容纳：超过 %3 百万像素时，每 %4 个像素需要文件中的一个字节。</translation>
    </message>
    <message>
        <source>the decoder could not read its data.</source>
        <translation>解码器无法读取其数据。</translation>
    </message>
    <message>
        <source>its contents are not a picture format the program reads.</source>
        <translation>其内容不是本程序可读取的图片格式。</translation>
    </message>
    <message>
        <source>its picture data cannot be decoded.</source>
        <translation>其图片数据无法解码。</translation>
    </message>
</context>
<context>
    <name>PicturesWidget</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>无法读取文件夹 %1。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Send As Email</source>
        <translation>作为电子邮件发送</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>新名称：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name: a name may not be empty, &quot;.&quot; or &quot;..&quot;, and may not contain a folder separator.</source>
        <translation>“%1”不能用作文件名：名称不能为空，不能是“.”或“..”，也不能包含文件夹分隔符。</translation>
    </message>
    <message>
        <source>%1 could not be renamed: %2 exists already.</source>
        <translation>无法重命名 %1：%2 已存在。</translation>
    </message>
    <message>
        <source>%1 could not be renamed: %2</source>
        <translation>无法重命名 %1：%2</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <source>%1 could not be deleted: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>无法打开 %1。</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>保存副本</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Files not listed, their names not being valid UTF-8: %1</source>
        <translation>未列出的文件（其名称不是有效的 UTF-8）：%1</translation>
    </message>
    <message>
        <source>Folders not shown in the folder tree, their names not being valid UTF-8: %1</source>
        <translation>未在文件夹树中显示的文件夹（其名称不是有效的 UTF-8）：%1</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 已存在。是否替换？</translation>
    </message>
    <message>
        <source>%1 file(s) being pasted into %2</source>
        <translation>正在将 %1 个文件粘贴到 %2</translation>
    </message>
    <message>
        <source>The files of the last paste are still being copied. Wait for them, or cancel that paste, then paste again.</source>
        <translation>上一次粘贴的文件仍在复制中。请等待其完成或取消该粘贴，然后再次粘贴。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 is no longer where it was copied or cut from (it was moved or deleted since) and was not pasted.</source>
        <translation>%1 已不在复制或剪切时的位置（此后已被移动或删除），未粘贴。</translation>
    </message>
    <message>
        <source>The paste was cancelled: %1 file(s) had been pasted; nothing of the file being copied was kept.</source>
        <translation>粘贴已取消：已粘贴 %1 个文件；正在复制的文件未保留任何部分。</translation>
    </message>
    <message>
        <source>%1 could not be renamed: the comments file %2 exists already and would become its comment.</source>
        <translation>无法重命名 %1：注释文件 %2 已存在，并会成为它的注释。</translation>
    </message>
    <message>
        <source>%1 exists already.</source>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <source>%1 was not renamed: its comments file %2 could not be renamed: %3</source>
        <translation>%1 未重命名：无法重命名其注释文件 %2：%3</translation>
    </message>
    <message>
        <source>The comments file %1 could not be renamed: %2</source>
        <translation>无法重命名注释文件 %1：%2</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 permanently?</source>
        <translation>确定要永久删除 %1 吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these %1 files permanently?</source>
        <translation>确定要永久删除这 %1 个文件吗？</translation>
    </message>
    <message>
        <source>The comments file %1 could not be deleted: %2</source>
        <translation>无法删除注释文件 %1：%2</translation>
    </message>
    <message>
        <source>Its measurements file %1 is deleted with it.</source>
        <translation>其测量文件 %1 将一并删除。</translation>
    </message>
    <message>
        <source>These measurements files are deleted with them: %1</source>
        <translation>以下测量文件将一并删除：%1</translation>
    </message>
    <message>
        <source>%1 stays: it is the measurements file of %2 as well.</source>
        <translation>%1 将保留：它也是 %2 的测量文件。</translation>
    </message>
    <message>
        <source>A copy is still being saved:
%1

Wait for it to end, then save the next one.</source>
        <translation>仍在保存一个副本：
%1

请等待其完成，然后再保存下一个。</translation>
    </message>
    <message>
        <source>%1 being saved as %2</source>
        <translation>正在将 %1 保存为 %2</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Preset 1</source>
        <translation>预设 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>预设 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>预设 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>预设 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>预设 5</translation>
    </message>
</context>
<context>
    <name>PrintedFile</name>
    <message>
        <source>the document could not be made in memory: %1</source>
        <translation>无法在内存中生成文档：%1</translation>
    </message>
    <message>
        <source>the document could not be drawn.</source>
        <translation>无法绘制文档。</translation>
    </message>
    <message>
        <source>the document could not be drawn whole.</source>
        <translation>无法完整绘制文档。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Line: </source>
        <translation>直线：</translation>
    </message>
    <message>
        <source>Diameter: </source>
        <translation>直径：</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>An ellipse will be drawn. Choose width and height:</source>
        <translation>将绘制一个椭圆。请选择宽度和高度：</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>ReportAttributes</name>
    <message>
        <source>Measurement Results</source>
        <translation>测量结果</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>报告目录</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>The report could not be written to %1:
%2</source>
        <translation>无法将报告写入 %1：
%2</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>The first page is too big to fit in one page and will be split into two.</source>
        <translation>第一页内容过多，无法放在一页中，将分为两页。</translation>
    </message>
    <message>
        <source>the PDF could not be drawn.</source>
        <translation>无法绘制 PDF。</translation>
    </message>
    <message>
        <source>To put a picture into the report, open it in the main window (click it in the picture browser) while this window is open. It takes the first free place. A click on a picture here takes it out again.</source>
        <translation>要将图片放入报告，请在此窗口打开时在主窗口中打开该图片（在图片浏览器中单击它）。它会放入第一个空位。在此处单击图片可将其移除。</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Click on
 an image
 to insert</source>
        <translation>点击
 一张图片
 以插入</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>it could be read only in part.</source>
        <translation>只能读取其中一部分。</translation>
    </message>
    <message>
        <source>the copy it is read from could not be made: %1</source>
        <translation>无法创建用于读取它的副本：%1</translation>
    </message>
    <message>
        <source>it could not be read whole, so nothing is written over it: %1</source>
        <translation>无法完整读取，因此不会覆盖写入：%1</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>it could be read only in part.</source>
        <translation>只能读取其中一部分。</translation>
    </message>
</context>
<context>
    <name>SettingsFileLock</name>
    <message>
        <source>another running copy of the program holds its lock file %1.</source>
        <translation>程序的另一个正在运行的副本持有其锁文件 %1。</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made.</source>
        <translation>无法创建其锁文件 %1。</translation>
    </message>
</context>
<context>
    <name>SimpleReport</name>
    <message>
        <source>Click here to insert reference / setup image</source>
        <translation>点击此处插入参考/布置图像</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>ADD TITLE</source>
        <translation>添加标题</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>副标题</translation>
    </message>
    <message>
        <source>Company/institute name and address,
telephone</source>
        <translation>公司/机构名称和地址，
电话</translation>
    </message>
    <message>
        <source>Physician Name</source>
        <translation>医生姓名</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>编号：</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>菜单(&amp;M)</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>新建模板</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>打开模板</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>保存模板</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>删除模板</translation>
    </message>
    <message>
        <source>Send As Email</source>
        <translation>以电子邮件发送</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>The templates could not be written to %1.
Check that its folder exists and can be written.</source>
        <translation>无法将模板写入 %1。
请检查其文件夹是否存在且可写。</translation>
    </message>
    <message>
        <source>Click here to add logo</source>
        <translation>点击此处添加徽标</translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation>副标题</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>请输入模板名称。</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>模板名称</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>已存在同名模板。
请输入其他名称</translation>
    </message>
    <message>
        <source>Template name cannot be empty.
Please enter a valid name</source>
        <translation>模板名称不能为空。
请输入有效名称</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or &quot;\&quot;, nor be &quot;.&quot; or &quot;..&quot;.
Please enter a valid name</source>
        <translation>模板名称不能包含“/”或“\”，也不能是“.”或“..”。
请输入有效名称</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>删除模板</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>确定要删除当前模板吗？</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>徽标</translation>
    </message>
    <message>
        <source>Do you want to remove the logo?</source>
        <translation>要移除徽标吗？</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>所有文件 (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Removing Reference Image</source>
        <translation>移除参考图像</translation>
    </message>
    <message>
        <source>Do you want to remove reference image?</source>
        <translation>要移除参考图像吗？</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>No private temporary folder could be created for the e-mailed report.</source>
        <translation>无法为通过电子邮件发送的报告创建私有临时文件夹。</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>The program could not be started again.
Please start it again yourself.</source>
        <translation>无法重新启动程序。
请自行重新启动。</translation>
    </message>
    <message>
        <source>Brelvanta is still closing.
It starts as soon as it has closed.</source>
        <translation>Brelvanta 仍在关闭。
关闭完成后即会启动。</translation>
    </message>
</context>
<context>
    <name>UndistortionMapFile</name>
    <message>
        <source>it is no XML, YAML or JSON file of OpenCV</source>
        <translation>它不是 OpenCV 的 XML、YAML 或 JSON 文件</translation>
    </message>
    <message>
        <source>it is nested %1 levels deep, a map file %2 at most</source>
        <translation>其嵌套深达 %1 层，映射文件最多 %2 层</translation>
    </message>
    <message>
        <source>it has %1 nodes, a map file %2 at most</source>
        <translation>它有 %1 个节点，映射文件最多 %2 个</translation>
    </message>
    <message>
        <source>it holds no map%1</source>
        <translation>它不含 map%1</translation>
    </message>
    <message>
        <source>its map%1 is no matrix</source>
        <translation>其 map%1 不是矩阵</translation>
    </message>
    <message>
        <source>its map%1 is of no remap type</source>
        <translation>其 map%1 不是任何重映射类型</translation>
    </message>
    <message>
        <source>its map%1 claims %2 × %3 entries</source>
        <translation>其 map%1 声称有 %2 × %3 个条目</translation>
    </message>
    <message>
        <source>its map%1 holds %2 values for %3 × %4 entries</source>
        <translation>其 map%1 为 %3 × %4 个条目只含 %2 个值</translation>
    </message>
    <message>
        <source>it is %1 MB, a map file %2 MB at most</source>
        <translation>它有 %1 MB，映射文件最多 %2 MB</translation>
    </message>
    <message>
        <source>OpenCV cannot open it</source>
        <translation>OpenCV 无法打开它</translation>
    </message>
    <message>
        <source>OpenCV cannot read it</source>
        <translation>OpenCV 无法读取它</translation>
    </message>
    <message>
        <source>its maps are empty or of two sizes</source>
        <translation>其映射为空或大小不一</translation>
    </message>
    <message>
        <source>OpenCV cannot encode the maps.</source>
        <translation>OpenCV 无法编码这些映射。</translation>
    </message>
    <message>
        <source>the maps are too large for a file.</source>
        <translation>映射太大，无法写入文件。</translation>
    </message>
</context>
<context>
    <name>ZoomandFocus</name>
    <message>
        <source>Focus</source>
        <translation>对焦</translation>
    </message>
    <message>
        <source>Enable/Disable AutoFocus</source>
        <translation>启用/禁用自动对焦</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>变焦</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Enable/Disable AutoExposure</source>
        <translation>启用/禁用自动曝光</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快门</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
</context>
<context>
    <name>brelvantaAboutForm</name>
    <message>
        <source>About Brelvanta Image Viewer</source>
        <translation>关于 Brelvanta 图像查看器</translation>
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
        <translation>许可协议</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>calibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Align the line over the reference scale and 
enter measured distance and unit:</source>
        <translation>将线条对准参考标尺，
然后输入测量的距离和单位：</translation>
    </message>
</context>
<context>
    <name>capillaroscopecameraproperties</name>
    <message>
        <source>Camera Properties</source>
        <translation>相机属性</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>颜色控制</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>一键白平衡</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>R 增益</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>G 增益</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>B 增益</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>capillaroscopy5MPForm</name>
    <message>
        <source>Camera Resolution</source>
        <translation>相机分辨率</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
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
        <translation>格式</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>imageContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>图像处理</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>增强对比度</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
</context>
<context>
    <name>magnificationDialog</name>
    <message>
        <source>Magnifications and Calibration Manager</source>
        <translation>放大倍率和校准管理器</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>放大倍数</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>放大倍率：</translation>
    </message>
    <message>
        <source>Add Magnification</source>
        <translation>添加放大倍率</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>校准放大倍率</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Remove Magnification</source>
        <translation>删除放大倍率</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>重置校准</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>当前放大倍率：</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by +0.01 </source>
        <translation>1 mm 的标准校准调整了 +0.01 </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Rectangle Dialog</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>A rectangle will be drawn. Choose width and height:</source>
        <translation>将绘制一个矩形。请选择宽度和高度：</translation>
    </message>
    <message>
        <source>Width (mm/pixels):</source>
        <translation>宽度（毫米/像素）：</translation>
    </message>
    <message>
        <source>Height (mm/pixels):</source>
        <translation>高度（毫米/像素）：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>videoContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>图像处理</translation>
    </message>
    <message>
        <source>Camera Adjustments</source>
        <translation>相机调整</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Manual/Auto Brightness</source>
        <translation>手动/自动亮度</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>预设 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>预设 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>预设 3</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>图像调整</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
</TS>
