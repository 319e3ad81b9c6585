<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AudioInput</name>
    <message>
        <source>The audio input offers no format an audio note can be stored in.</source>
        <translation>La entrada de audio no ofrece ningún formato en el que se pueda guardar una nota de audio.</translation>
    </message>
    <message>
        <source>The audio input delivered no sound.</source>
        <translation>La entrada de audio no entregó ningún sonido.</translation>
    </message>
</context>
<context>
    <name>AudioSource</name>
    <message>
        <source>This computer has no audio input. Connect a microphone and record the note again.</source>
        <translation>Este equipo no tiene entrada de audio. Conecte un micrófono y vuelva a grabar la nota.</translation>
    </message>
</context>
<context>
    <name>AutoDXF</name>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Detección óptica de bordes</translation>
    </message>
</context>
<context>
    <name>AviFile</name>
    <message>
        <source>the file was not written to its end</source>
        <translation>el archivo no se escribió hasta el final</translation>
    </message>
    <message>
        <source>the file has no index</source>
        <translation>el archivo no tiene índice</translation>
    </message>
    <message>
        <source>the file holds %1 of the %2 frames it declares</source>
        <translation>el archivo contiene %1 de los %2 fotogramas que declara</translation>
    </message>
    <message>
        <source>the file holds no frame</source>
        <translation>el archivo no contiene ningún fotograma</translation>
    </message>
    <message>
        <source>the program ended first</source>
        <translation>el programa terminó antes</translation>
    </message>
    <message>
        <source>the file has no video stream header</source>
        <translation>el archivo no tiene cabecera de flujo de vídeo</translation>
    </message>
    <message>
        <source>the file has no index of its parts</source>
        <translation>el archivo no tiene índice de sus partes</translation>
    </message>
</context>
<context>
    <name>BrelvantaCameraPreferences</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>No se ha identificado ningún dispositivo adecuado</translation>
    </message>
</context>
<context>
    <name>BrelvantaCopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>Copiar archivo</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Copy All Databases</source>
        <translation>Copiar todas las bases de datos</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Guardar copia como</translation>
    </message>
    <message>
        <source>Videos(*.avi)</source>
        <translation>Vídeos(*.avi)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>Error al copiar: no se ha seleccionado ninguna ubicación de exportación.</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>se ha exportado a</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>no se pudo exportar a</translation>
    </message>
    <message>
        <source>%1 is still being copied to %2. Wait until that copy ends, or cancel it, and then save the next copy.</source>
        <translation>%1 todavía se está copiando en %2. Espere a que termine esa copia o cancélela y luego guarde la siguiente copia.</translation>
    </message>
    <message>
        <source>%1 being copied to %2</source>
        <translation>%1 copiándose en %2</translation>
    </message>
    <message>
        <source>The databases folder %1 does not exist.</source>
        <translation>La carpeta de bases de datos %1 no existe.</translation>
    </message>
    <message>
        <source>The databases cannot be copied into their own folder %1. Choose a folder outside it.</source>
        <translation>Las bases de datos no se pueden copiar en su propia carpeta %1. Elija una carpeta fuera de ella.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Se canceló la copia.</translation>
    </message>
    <message>
        <source>was exported, but not whole, to</source>
        <translation>se exportó, pero no completo, a</translation>
    </message>
</context>
<context>
    <name>BrelvantaDockWidget</name>
    <message>
        <source>Export As Excel/CSV</source>
        <translation>Exportar como Excel/CSV</translation>
    </message>
</context>
<context>
    <name>BrelvantaHelp</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The help file is not installed.
%1</source>
        <translation>El archivo de ayuda no está instalado.
%1</translation>
    </message>
    <message>
        <source>The help file could not be opened.
%1</source>
        <translation>No se pudo abrir el archivo de ayuda.
%1</translation>
    </message>
    <message>
        <source>No program on this computer could show the help page. The help pages are in the folder:
%1

Open %2 there with a web browser.</source>
        <translation>Ningún programa de este equipo pudo mostrar la página de ayuda. Las páginas de ayuda están en la carpeta:
%1

Abra allí %2 con un navegador web.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Opening the help page %1 in the web browser...</source>
        <translation>Abriendo la página de ayuda %1 en el navegador web...</translation>
    </message>
</context>
<context>
    <name>BrelvantaMainWindow</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Measurements data will be deleted.
Are you sure you want to continue?</source>
        <translation>Los datos de medición se eliminarán.
¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>Todos los elementos eliminados.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid folder name. A folder name must not be empty, &quot;.&quot; or &quot;..&quot;, and must not contain &quot;/&quot;.</source>
        <translation>&quot;%1&quot; no es un nombre de carpeta válido. Un nombre de carpeta no puede estar vacío, ser &quot;.&quot; o &quot;..&quot; ni contener &quot;/&quot;.</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Cambiar nombre de carpeta</translation>
    </message>
    <message>
        <source>&apos; already exists. Choose a different folder name</source>
        <translation>&apos; ya existe. Elija otro nombre de carpeta</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>No se pudo cambiar el nombre de la carpeta.</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be removed.</source>
        <translation>La carpeta &apos;%1&apos; no se puede eliminar.</translation>
    </message>
    <message>
        <source>Could not remove the specified folder!</source>
        <translation>¡No se pudo eliminar la carpeta indicada!</translation>
    </message>
    <message>
        <source>About Brelvanta</source>
        <translation>Acerca de Brelvanta</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>This software is licensed for use with the microscopes and cameras it is supplied with. You may install it on the computers that operate them.

The software is provided as is, without warranty of any kind. Measured values depend on the calibration chosen by the user.

By choosing &quot;I Agree&quot; you accept these terms.</source>
        <translation>Este software se concede bajo licencia para su uso con los microscopios y cámaras con los que se suministra. Puede instalarlo en los ordenadores que los manejan.

El software se proporciona tal cual, sin garantía de ningún tipo. Los valores medidos dependen de la calibración elegida por el usuario.

Al elegir &quot;Acepto&quot; acepta estas condiciones.</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Acepto</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: Uncalibrated</source>
        <translation>Tamaño de píxel calibrado: sin calibrar</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Tamaño de píxel calibrado: </translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Aumento: </translation>
    </message>
    <message>
        <source>Predefined 300x</source>
        <translation>Predefinido 300x</translation>
    </message>
    <message>
        <source>Predefined 200x</source>
        <translation>Predefinido 200x</translation>
    </message>
    <message>
        <source>Predefined 100x</source>
        <translation>Predefinido 100x</translation>
    </message>
    <message>
        <source>Predefined 50x</source>
        <translation>Predefinido 50x</translation>
    </message>
    <message>
        <source>Predefined 30x</source>
        <translation>Predefinido 30x</translation>
    </message>
    <message>
        <source>Predefined 20x</source>
        <translation>Predefinido 20x</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>La calibración estándar de 1 mm se ajusta en 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> para la calibración actual.</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Aumento actual:</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>Enter magnification</source>
        <translation>Introduzca el aumento</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>Ya existe un aumento con ese nombre, elija otro nombre.</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>Dibuje una línea e introduzca la distancia real para calibrar.</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>Seleccione un elemento con el botón izquierdo del ratón.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>The lens correction could not be switched on.</source>
        <translation>No se pudo activar la corrección del objetivo.</translation>
    </message>
    <message>
        <source>No Magnification</source>
        <translation>Sin aumento</translation>
    </message>
    <message>
        <source>The image is not calibrated.</source>
        <translation>La imagen no está calibrada.</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>Aumento: no seleccionado</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.
Changes made in this session will not be kept.</source>
        <translation>No se puede escribir el archivo de configuración %1.
Los cambios de esta sesión no se conservarán.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.
The window, folders, font and magnifications of this session will not be kept.</source>
        <translation>No se pudo guardar la configuración en %1.
La ventana, las carpetas, la fuente y los aumentos de esta sesión no se conservarán.</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Cerrar pantalla completa</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Nombre del dispositivo: </translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digital</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Exit Brelvanta</source>
        <translation>Salir de Brelvanta</translation>
    </message>
    <message>
        <source>Unsaved Measurements data will be erased.
Are you sure you want to close?</source>
        <translation>Los datos de medición no guardados se borrarán.
¿Seguro que desea cerrar?</translation>
    </message>
    <message>
        <source>Unsaved Measurements will be erased.
Are you sure you want to continue?</source>
        <translation>Las mediciones no guardadas se borrarán.
¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Zoom digital: </translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>Desplace la imagen con el botón izquierdo del ratón.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a picture nor a document the program opens.</source>
        <translation>&apos;%1&apos; no es una imagen ni un documento que el programa abra.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>Formato: </translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>¡No hay imagen en vivo para capturar!</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Guardar copia como</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>&apos; already exist in the current directory. Do you want to overwrite it?</source>
        <translation>&apos; ya existe en la carpeta actual. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>There is no freezed image.
This function requires live image to be freezed first</source>
        <translation>No hay ninguna imagen congelada.
Esta función requiere congelar primero la imagen en vivo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresora.</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Dispositivo: </translation>
    </message>
    <message>
        <source>, 
Image resolution: </source>
        <translation>, 
Resolución de la imagen: </translation>
    </message>
    <message>
        <source>The image comparison window is not available yet.</source>
        <translation>La ventana de comparación de imágenes aún no está disponible.</translation>
    </message>
    <message>
        <source>The overlay window is not available yet.</source>
        <translation>La ventana de superposición aún no está disponible.</translation>
    </message>
    <message>
        <source>The live comparison window is not available yet.</source>
        <translation>La ventana de comparación en vivo aún no está disponible.</translation>
    </message>
    <message>
        <source>The DXF window is not available yet.</source>
        <translation>La ventana DXF aún no está disponible.</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Visualización por intervalos</translation>
    </message>
    <message>
        <source>DXF Edit and Overlay</source>
        <translation>Edición y superposición DXF</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>La imagen cargada debe tener el mismo tamaño que la imagen en vivo </translation>
    </message>
    <message>
        <source>Loaded data files </source>
        <translation>Archivos de datos cargados </translation>
    </message>
    <message>
        <source>Loading data files... </source>
        <translation>Cargando archivos de datos... </translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>Cuente los objetos pulsando sobre ellos.</translation>
    </message>
    <message>
        <source>Audio Note</source>
        <translation>Nota de audio</translation>
    </message>
    <message>
        <source>The audio note could not be recorded.

%1</source>
        <translation>No se pudo grabar la nota de audio.

%1</translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in Brelvanta
Save the image using the BRELVANTA Software and then put it into report</source>
        <translation>La imagen no se puede añadir a un informe porque no se guardó en Brelvanta
Guarde la imagen con el software BRELVANTA y después añádala al informe</translation>
    </message>
    <message>
        <source>Open Overlay File</source>
        <translation>Abrir archivo de superposición</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>No se pudo cargar la imagen.</translation>
    </message>
    <message>
        <source>Measurement Table</source>
        <translation>Tabla de mediciones</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>Corrección de distorsión</translation>
    </message>
    <message>
        <source>Distortion correction needs a camera head: the correction is made for the lens the head reports, at its lowest magnification.

Connect the camera head and try again.</source>
        <translation>La corrección de distorsión necesita un cabezal de cámara: la corrección se hace para el objetivo que indica el cabezal, con su menor aumento.

Conecte el cabezal de cámara e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>Propiedades de la cámara</translation>
    </message>
    <message>
        <source>Camera Properties: exposure and white balance of the capillaroscope camera</source>
        <translation>Propiedades de la cámara: exposición y balance de blancos de la cámara del capilaroscopio</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: only picture files open here, not folders.</source>
        <translation>«%1» no se puede abrir: aquí solo se abren archivos de imagen, no carpetas.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: only pictures open here (JPEG, PNG, BMP and TIFF files).</source>
        <translation>«%1» no se puede abrir: aquí solo se abren imágenes (archivos JPEG, PNG, BMP y TIFF).</translation>
    </message>
    <message>
        <source>This picture holds more measurements than the table can show.
The first %1 rows are shown; %2 rows were left out.</source>
        <translation>Esta imagen contiene más mediciones de las que la tabla puede mostrar.
Se muestran las primeras %1 filas; se omitieron %2 filas.</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a length unit</source>
        <translation>&quot;%1&quot; no es una unidad de longitud</translation>
    </message>
    <message>
        <source>not above zero</source>
        <translation>no es mayor que cero</translation>
    </message>
    <message>
        <source>outside the accepted range from %1 to %2</source>
        <translation>fuera del rango aceptado de %1 a %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 %3 (%4)</source>
        <translation>&quot;%1&quot;: %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Aumentos</translation>
    </message>
    <message>
        <source>The settings file holds calibrations that cannot be used. These magnifications are uncalibrated until they are calibrated again:

%1</source>
        <translation>El archivo de configuración contiene calibraciones que no se pueden usar. Estos aumentos quedan sin calibrar hasta que se calibren de nuevo:

%1</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Sin calibrar</translation>
    </message>
    <message>
        <source>The program restarts in the new language...</source>
        <translation>El programa se reinicia en el nuevo idioma...</translation>
    </message>
    <message>
        <source>No copy of the file as it was could be kept: %1</source>
        <translation>No se pudo conservar una copia del archivo tal como estaba: %1</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1</source>
        <translation>El archivo tal como estaba se conserva como %1</translation>
    </message>
    <message>
        <source>The settings file %1 held damaged values; these settings are back at their defaults:</source>
        <translation>El archivo de configuración %1 contenía valores dañados; estos ajustes han vuelto a sus valores predeterminados:</translation>
    </message>
    <message>
        <source>Damaged Settings</source>
        <translation>Configuración dañada</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF)</source>
        <translation>Imágenes (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF)</translation>
    </message>
    <message>
        <source>DXF Drawing (*.dxf *.DXF)</source>
        <translation>Dibujo DXF (*.dxf *.DXF)</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>Imágenes (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Imágenes (*.jpg *.jpeg *.JPEG *.JPG);;Imágenes (*.bmp *.BMP);;Imágenes (*.tif *.tiff *.TIF *.TIFF);;Imágenes (*.png *.PNG)</translation>
    </message>
    <message>
        <source>Please wait while the calibration is in progress..</source>
        <translation>Espere mientras se realiza la calibración..</translation>
    </message>
    <message>
        <source>The lens correction maps could not be saved to %1: %2

The live picture is corrected from the maps in memory for now; switching the correction on again makes and saves them anew.</source>
        <translation>No se pudieron guardar los mapas de corrección de la lente en %1: %2

La imagen en vivo se corrige por ahora con los mapas en memoria; al volver a activar la corrección se crean y guardan de nuevo.</translation>
    </message>
    <message>
        <source>The magnifications could not be saved in %1.
They are kept until the program ends, and saved again then.</source>
        <translation>No se pudieron guardar los aumentos en %1.
Se conservan hasta que termine el programa y entonces se guardan de nuevo.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created in %2: %3</source>
        <translation>No se pudo crear la carpeta «%1» en %2: %3</translation>
    </message>
    <message>
        <source>a file of that name exists already.</source>
        <translation>ya existe un archivo con ese nombre.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder &apos;%1&apos; and all its contents?

It holds %2 file(s) and %3 folder(s).</source>
        <translation>¿Seguro que desea eliminar la carpeta &apos;%1&apos; y todo su contenido?

Contiene %2 archivo(s) y %3 carpeta(s).</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>The damaged values could not be taken out of the file: %1</source>
        <translation>No se pudieron quitar los valores dañados del archivo: %1</translation>
    </message>
    <message>
        <source>Measurements Saved</source>
        <translation>Mediciones guardadas</translation>
    </message>
    <message>
        <source>The system ended the program while measurements were not saved.
They were saved with the picture as
%1</source>
        <translation>El sistema cerró el programa mientras había mediciones sin guardar.
Se guardaron con la imagen como
%1</translation>
    </message>
    <message>
        <source>Measurements Not Saved</source>
        <translation>Mediciones no guardadas</translation>
    </message>
    <message>
        <source>The system ended the program while measurements were not saved.
They could not be saved:
%1</source>
        <translation>El sistema cerró el programa mientras había mediciones sin guardar.
No se pudieron guardar:
%1</translation>
    </message>
    <message>
        <source>A copy is still running:
%1

Stop it and close? Nothing of the unfinished copy is kept. Cancel lets it finish.</source>
        <translation>Todavía hay una copia en curso:
%1

¿Detenerla y cerrar? No se conserva nada de la copia sin terminar. Cancelar deja que termine.</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>A copy is still running:
%1

Stop it and restart in the new language? Nothing of the unfinished copy is kept. Cancel lets it finish and keeps the language.</source>
        <translation>Todavía hay una copia en curso:
%1

¿Detenerla y reiniciar en el nuevo idioma? No se conserva nada de la copia sin terminar. Cancelar deja que termine y mantiene el idioma.</translation>
    </message>
    <message>
        <source>The report&apos;s ID, name and notes are not kept when the program restarts in the new language.
Restart now? Cancel keeps the report and the language.</source>
        <translation>El ID, el nombre y las notas del informe no se conservan cuando el programa se reinicia en el nuevo idioma.
¿Reiniciar ahora? Cancelar conserva el informe y el idioma.</translation>
    </message>
    <message>
        <source>The picture folder %1 is not there: the drive or network share that holds it may not be connected. Choose a folder in the folder tree.</source>
        <translation>La carpeta de imágenes %1 no está: puede que la unidad o el recurso de red que la contiene no esté conectado. Elija una carpeta en el árbol de carpetas.</translation>
    </message>
    <message>
        <source>No picture folder is chosen. Choose one in the folder tree.</source>
        <translation>No se ha elegido ninguna carpeta de imágenes. Elija una en el árbol de carpetas.</translation>
    </message>
    <message>
        <source>Picture Folder</source>
        <translation>Carpeta de imágenes</translation>
    </message>
    <message>
        <source>The picture folder %1 is not there: the drive or network share that holds it may not be connected.

It stays the picture folder, and is opened at the next start when it is there. Until a folder is chosen in the folder tree, no picture, video or audio note is saved.</source>
        <translation>La carpeta de imágenes %1 no está: puede que la unidad o el recurso de red que la contiene no esté conectado.

Sigue siendo la carpeta de imágenes y se abrirá en el próximo inicio si está disponible. Hasta que se elija una carpeta en el árbol de carpetas, no se guarda ninguna imagen, vídeo ni nota de audio.</translation>
    </message>
    <message>
        <source>The overlay window&apos;s picture</source>
        <translation>La imagen de la ventana de superposición</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.</source>
        <translation>El archivo de configuración %1 estaba dañado.</translation>
    </message>
    <message>
        <source>These damaged lines named no setting and were taken out: %1</source>
        <translation>Estas líneas dañadas no indicaban ningún ajuste y se han eliminado: %1</translation>
    </message>
    <message>
        <source>These damaged lines were mended, nothing in them is lost: %1</source>
        <translation>Estas líneas dañadas se han reparado, no se ha perdido nada de ellas: %1</translation>
    </message>
    <message>
        <source>A file is still being written:
%1

Stop it and close? It is not written, and a file of that name keeps what it had. Cancel lets it finish.</source>
        <translation>Todavía se está escribiendo un archivo:
%1

¿Detenerlo y cerrar? No se escribe, y un archivo con ese nombre conserva lo que tenía. Cancelar deja que termine.</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1:
%2</source>
        <translation>No se pudo escribir el PDF en %1:
%2</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>The measurements are still being saved in
%1

This goes on once the file is in place. Cancel goes back to the window while the save goes on.</source>
        <translation>Las mediciones todavía se están guardando en
%1

Esto continúa una vez que el archivo esté en su lugar. Cancelar vuelve a la ventana mientras el guardado continúa.</translation>
    </message>
    <message>
        <source>A file is still being written:
%1

Stop it and restart in the new language? It is not written, and a file of that name keeps what it had. Cancel lets it finish and keeps the language.</source>
        <translation>Todavía se está escribiendo un archivo:
%1

¿Detenerlo y reiniciar en el nuevo idioma? No se escribe, y un archivo con ese nombre conserva lo que tenía. Cancelar deja que termine y mantiene el idioma.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2
The program goes on without the settings it holds, and writes nothing over it until it ends.</source>
        <translation>No se pudo leer el archivo de configuración %1: %2
El programa continúa sin la configuración que contiene y no escribe nada encima hasta que termine.</translation>
    </message>
    <message>
        <source>A change of the settings file %1 was made without waiting for its lock: %2
A change another running copy of the program makes at the same time may be lost. Further changes do not wait for it.</source>
        <translation>Se hizo un cambio en el archivo de configuración %1 sin esperar a su bloqueo: %2
Un cambio que otra copia del programa en ejecución haga al mismo tiempo puede perderse. Los cambios siguientes no lo esperan.</translation>
    </message>
    <message>
        <source>More settings files not named here: %1. The log names them.</source>
        <translation>Más archivos de configuración no mencionados aquí: %1. El registro los nombra.</translation>
    </message>
    <message>
        <source>Settings Files</source>
        <translation>Archivos de configuración</translation>
    </message>
    <message>
        <source>The copy ended before you answered, and is kept whole. Close again to exit.</source>
        <translation>La copia terminó antes de que respondiera y se conserva completa. Cierre de nuevo para salir.</translation>
    </message>
</context>
<context>
    <name>BrelvantaMeasurementsHandler</name>
    <message>
        <source>Ratio</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Debe introducir una distancia mayor que cero.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>¡Error al exportar!</translation>
    </message>
    <message>
        <source>No Measurements to Export!</source>
        <translation>¡No hay mediciones para exportar!</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Exportar Excel como</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Archivo de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>¡Error de exportación!</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>¡Error al exportar la hoja de Excel! ¡Probablemente Excel no está instalado!
 ¿Desea exportar como CSV?</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>¡Error al exportar la hoja CSV!</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>Aumento: 	 Sin aumento</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>Aumento: 	</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>Título: 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>Resolución: 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>Dispositivo: 	</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>No se puede escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet!</source>
        <translation>¡Error al exportar la hoja de Excel!</translation>
    </message>
</context>
<context>
    <name>BrelvantaMeasurementsSegment</name>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>µm</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulgada</translation>
    </message>
    <message>
        <source>mil</source>
        <translation>mil</translation>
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
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perímetro</translation>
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
        <translation>uds.</translation>
    </message>
</context>
<context>
    <name>BrelvantaMessageBox</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
</context>
<context>
    <name>BrelvantaPicturesLoader</name>
    <message>
        <source>at %1 × %2 pixels it is too large for a thumbnail.</source>
        <translation>con %1 × %2 píxeles es demasiado grande para una miniatura.</translation>
    </message>
</context>
<context>
    <name>BrelvantaRectangleOverlay</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
</context>
<context>
    <name>BrelvantaRulerOverlay</name>
    <message>
        <source>Ruler</source>
        <translation>Regla</translation>
    </message>
</context>
<context>
    <name>BrelvantaSceneHandler</name>
    <message>
        <source>Image Saved!</source>
        <translation>¡Imagen guardada!</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
</context>
<context>
    <name>BrelvantaSettings</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>BRELVANTA Preferences</source>
        <translation>Preferencias de BRELVANTA</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Latest First</source>
        <translation>Más recientes primero</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Sort Icons</source>
        <translation>Ordenar iconos</translation>
    </message>
    <message>
        <source>Hide Delete Messages</source>
        <translation>Ocultar mensajes de eliminación</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Change Font and Color</source>
        <translation>Cambiar fuente y color</translation>
    </message>
    <message>
        <source>1:Lowest Scale to 3:Highest Scale</source>
        <translation>1: escala mínima a 3: escala máxima</translation>
    </message>
    <message>
        <source>Crosshair scale</source>
        <translation>Escala de la cruz</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Auto Snap for measurements</source>
        <translation>Ajuste automático de mediciones</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Mostrar/Ocultar</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>Modificar:</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>Categorías de conteo</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Ajustes de medición</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>Color de los patrones superpuestos:</translation>
    </message>
    <message>
        <source>Color of Measurement Lines and Drawings</source>
        <translation>Color de las líneas de medición y dibujos</translation>
    </message>
    <message>
        <source>Color and Font of Measurement Text</source>
        <translation>Color y fuente del texto de medición</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Video Recording Time Limit</source>
        <translation>Límite de tiempo de grabación de vídeo</translation>
    </message>
    <message>
        <source>Video and Image Settings</source>
        <translation>Ajustes de vídeo e imagen</translation>
    </message>
    <message>
        <source>Image name prefix</source>
        <translation>Prefijo del nombre de imagen</translation>
    </message>
    <message>
        <source>Change image format</source>
        <translation>Cambiar formato de imagen</translation>
    </message>
    <message>
        <source>Save Auto Focus Stacking Images</source>
        <translation>Guardar las imágenes del apilamiento automático</translation>
    </message>
    <message>
        <source>Ultra, 22 Images (Slow)</source>
        <translation>Ultra, 22 imágenes (lento)</translation>
    </message>
    <message>
        <source>High, 16 Images</source>
        <translation>Alto, 16 imágenes</translation>
    </message>
    <message>
        <source>Medium, 10 Images</source>
        <translation>Medio, 10 imágenes</translation>
    </message>
    <message>
        <source>Low, 6 Images (Fast)</source>
        <translation>Bajo, 6 imágenes (rápido)</translation>
    </message>
    <message>
        <source>High: More images are captured within specified depth of field.Processing time is high.</source>
        <translation>Alto: se capturan más imágenes dentro de la profundidad de campo indicada. El procesamiento tarda más.</translation>
    </message>
    <message>
        <source>Low:Less images are captured with specified depth of field. Processing time is shorter.</source>
        <translation>Bajo: se capturan menos imágenes dentro de la profundidad de campo indicada. El procesamiento es más corto.</translation>
    </message>
    <message>
        <source>Focus Stack Settings</source>
        <translation>Ajustes de apilamiento de enfoque</translation>
    </message>
    <message>
        <source>Automated Focus Stacking Levels</source>
        <translation>Niveles del apilamiento de enfoque automático</translation>
    </message>
    <message>
        <source>Enable Password</source>
        <translation>Activar contraseña</translation>
    </message>
    <message>
        <source>Enable password for camera controls</source>
        <translation>Activar contraseña para los controles de cámara</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Ajustes de contraseña</translation>
    </message>
    <message>
        <source>Camera Controls Password</source>
        <translation>Contraseña de los controles de cámara</translation>
    </message>
    <message>
        <source>Change Camera Controls Password</source>
        <translation>Cambiar la contraseña de los controles de cámara</translation>
    </message>
    <message>
        <source>~%1MB Size</source>
        <translation>~%1 MB de tamaño</translation>
    </message>
    <message>
        <source>~%1GB Size</source>
        <translation>~%1 GB de tamaño</translation>
    </message>
    <message>
        <source>The preferences could not be saved in %1.</source>
        <translation>No se pudieron guardar las preferencias en %1.</translation>
    </message>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>¡Las contraseñas no coinciden! ¡Vuelva a intentarlo!</translation>
    </message>
    <message>
        <source>Passwords doesn&apos;t match!</source>
        <translation>¡Las contraseñas no coinciden!</translation>
    </message>
</context>
<context>
    <name>BrelvantaVideoWrite</name>
    <message>
        <source>the video encoder cannot write this file</source>
        <translation>el codificador de vídeo no puede escribir este archivo</translation>
    </message>
    <message>
        <source>the file cannot grow</source>
        <translation>el archivo no puede crecer</translation>
    </message>
    <message>
        <source>%1 (%2 MB free on the disk; the next frames and the file&apos;s index need %3 MB)</source>
        <translation>%1 (%2 MB libres en el disco; los fotogramas siguientes y el índice del archivo necesitan %3 MB)</translation>
    </message>
    <message>
        <source>no frame came from the camera</source>
        <translation>no llegó ningún fotograma de la cámara</translation>
    </message>
    <message>
        <source>the file holds %1 of %2 frames</source>
        <translation>el archivo contiene %1 de %2 fotogramas</translation>
    </message>
    <message>
        <source>the video encoder takes frames of at most %1 × %1 pixels; the camera&apos;s are %2 × %3</source>
        <translation>el codificador de vídeo admite fotogramas de %1 × %1 píxeles como máximo; los de la cámara son de %2 × %3</translation>
    </message>
</context>
<context>
    <name>CameraCaptureBox</name>
    <message>
        <source>Play/Pause [Space]</source>
        <translation>Reproducir/Pausa [Espacio]</translation>
    </message>
    <message>
        <source>Save as Copy [Ctrl+A]</source>
        <translation>Guardar como copia [Ctrl+A]</translation>
    </message>
    <message>
        <source>Save Image [F10]</source>
        <translation>Guardar imagen [F10]</translation>
    </message>
    <message>
        <source>Capture Image [F11]</source>
        <translation>Capturar imagen [F11]</translation>
    </message>
    <message>
        <source>Record Audio [F1]</source>
        <translation>Grabar audio [F1]</translation>
    </message>
    <message>
        <source>Capture Video [F9]</source>
        <translation>Capturar vídeo [F9]</translation>
    </message>
    <message>
        <source>Stop Recording [F1]</source>
        <translation>Detener la grabación [F1]</translation>
    </message>
</context>
<context>
    <name>CameraControl</name>
    <message>
        <source>Camera Control</source>
        <translation>Control de la cámara</translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation>Configuración de la cámara</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>APAGADO</translation>
    </message>
    <message>
        <source>Working Distance</source>
        <translation>Distancia de trabajo</translation>
    </message>
    <message>
        <source>DefaultValue is 230mm. Check Help for more information!</source>
        <translation>El valor predeterminado es 230 mm. ¡Consulte la ayuda para más información!</translation>
    </message>
    <message>
        <source>Lens Distortion Correction</source>
        <translation>Corrección de distorsión</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Default Screen Size is 24 Inch. Check Help for more information!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;El tamaño de pantalla predeterminado es 24 pulgadas. ¡Consulte la ayuda para más información!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Macro Lens</source>
        <translation>Lente macro</translation>
    </message>
    <message>
        <source>Change Lens</source>
        <translation>Cambiar lente</translation>
    </message>
    <message>
        <source>No Lens</source>
        <translation>Sin lente</translation>
    </message>
    <message>
        <source>+1 Lens</source>
        <translation>Lente +1</translation>
    </message>
    <message>
        <source>+2 Lens</source>
        <translation>Lente +2</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>Lente +3</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>Lente +5</translation>
    </message>
    <message>
        <source>Select Camera</source>
        <translation>Seleccionar cámara</translation>
    </message>
    <message>
        <source>No Brelvanta Camera Detected!!</source>
        <translation>¡¡No se detectó ninguna cámara Brelvanta!!</translation>
    </message>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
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
        <translation>Activar/desactivar la corrección de distorsión</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ENCENDIDO</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Optics</source>
        <translation>Óptica</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Enfoque automático</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>Activar/desactivar el enfoque automático</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Decrease Zoom</source>
        <translation>Reducir zoom</translation>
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
        <translation>Aumentar zoom</translation>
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
        <translation>Iris</translation>
    </message>
    <message>
        <source>Decrease Iris</source>
        <translation>Reducir iris</translation>
    </message>
    <message>
        <source>Increase Iris</source>
        <translation>Aumentar iris</translation>
    </message>
    <message>
        <source>Increase Focus</source>
        <translation>Aumentar enfoque</translation>
    </message>
    <message>
        <source>Decrease Focus</source>
        <translation>Reducir enfoque</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Cálido</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Frío</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>Una pulsación</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Auto Brightness</source>
        <translation>Brillo automático</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Brightness</source>
        <translation>Activar/desactivar el brillo automático</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Exp.</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>Reducir exposición</translation>
    </message>
    <message>
        <source>Increase Exposure</source>
        <translation>Aumentar exposición</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturador</translation>
    </message>
    <message>
        <source>Decrease Shutter</source>
        <translation>Reducir obturador</translation>
    </message>
    <message>
        <source>Increase Shutter</source>
        <translation>Aumentar obturador</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Decrease Gain</source>
        <translation>Reducir ganancia</translation>
    </message>
    <message>
        <source>Increase Gain</source>
        <translation>Aumentar ganancia</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Preajuste 2</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Preajuste 5</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Preajuste 4</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Preajuste 3</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Preajuste 1</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 2 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 2 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 1 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 1 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 3 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 3 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 4 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 4 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 5 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 5 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Hide Camera Controls</source>
        <translation>Ocultar controles de la cámara</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Desconectar cámara</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>+5 Lens</source>
        <translation>Lente +5</translation>
    </message>
    <message>
        <source>+10 Lens</source>
        <translation>Lente +10</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>Lente +3</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>No se pudo guardar el preajuste.</translation>
    </message>
</context>
<context>
    <name>CameraControlsLock</name>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>¡Las contraseñas no coinciden! ¡Vuelva a intentarlo!</translation>
    </message>
</context>
<context>
    <name>CameraControlsPassword</name>
    <message>
        <source>Camera Controls Login</source>
        <translation>Inicio de sesión de controles de cámara</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>BRELVANTA Camera Controls Login</source>
        <translation>BRELVANTA Inicio de sesión de controles de cámara</translation>
    </message>
    <message>
        <source>Type Password:</source>
        <translation>Escriba la contraseña:</translation>
    </message>
    <message>
        <source>Wrong Password! If you forgot your password, contact Brelvanta!</source>
        <translation>¡Contraseña incorrecta! Si ha olvidado su contraseña, póngase en contacto con Brelvanta.</translation>
    </message>
    <message>
        <source>Password should not contain empty space!</source>
        <translation>¡La contraseña no debe contener espacios!</translation>
    </message>
    <message>
        <source>Password should not be empty!</source>
        <translation>¡La contraseña no debe estar vacía!</translation>
    </message>
    <message>
        <source>The password could not be saved.</source>
        <translation>No se pudo guardar la contraseña.</translation>
    </message>
    <message>
        <source>The stored password is missing or damaged. Type the master password:</source>
        <translation>La contraseña guardada falta o está dañada. Escriba la contraseña maestra:</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustment</name>
    <message>
        <source>Adjust Image</source>
        <translation>Ajustar imagen</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustmentVideo</name>
    <message>
        <source>Video Adjustment</source>
        <translation>Ajuste de vídeo</translation>
    </message>
</context>
<context>
    <name>ControlPassword</name>
    <message>
        <source>Camera Controls Password</source>
        <translation>Contraseña de controles de cámara</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Set Camera Controls Password:</source>
        <translation>Establecer la contraseña de controles de cámara:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation>Repita la contraseña:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CountingForm</name>
    <message>
        <source>Counting</source>
        <translation>Recuento</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>Fuente y color</translation>
    </message>
</context>
<context>
    <name>DXFImage</name>
    <message>
        <source>Read Error!</source>
        <translation>¡Error de lectura!</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>¡No se pudo abrir el archivo actual!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>The graticule picture could not be saved:</source>
        <translation>No se pudo guardar la imagen de la retícula:</translation>
    </message>
</context>
<context>
    <name>DXFScene</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Show/Hide Text</source>
        <translation>Mostrar/ocultar texto</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>Fuente y color</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Cambiar texto</translation>
    </message>
    <message>
        <source>Rescale</source>
        <translation>Reescalar</translation>
    </message>
    <message>
        <source>Scale Value</source>
        <translation>Valor de escala</translation>
    </message>
    <message>
        <source>Drawing Thickness</source>
        <translation>Grosor del dibujo</translation>
    </message>
    <message>
        <source>Thickness Value</source>
        <translation>Valor de grosor</translation>
    </message>
</context>
<context>
    <name>DXFThresh</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>DXF Thresholding</source>
        <translation>Umbralización DXF</translation>
    </message>
    <message>
        <source>Auto Thresholding</source>
        <translation>Umbral automático</translation>
    </message>
    <message>
        <source>Manual Thresholding</source>
        <translation>Umbral manual</translation>
    </message>
    <message>
        <source>Filter Strength</source>
        <translation>Intensidad del filtro</translation>
    </message>
    <message>
        <source>Lower Threshold Pixel Value</source>
        <translation>Umbral inferior (valor de píxel)</translation>
    </message>
    <message>
        <source>Higher Threshold Pixel Value</source>
        <translation>Umbral superior (valor de píxel)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>DeviceAudioSource</name>
    <message>
        <source>The audio input &quot;%1&quot; could not be started.</source>
        <translation>No se pudo iniciar la entrada de audio «%1».</translation>
    </message>
    <message>
        <source>The audio input &quot;%1&quot; stopped delivering sound.</source>
        <translation>La entrada de audio «%1» dejó de entregar sonido.</translation>
    </message>
</context>
<context>
    <name>DeviceResolutionDialog</name>
    <message>
        <source>Device Resolution</source>
        <translation>Resolución del dispositivo</translation>
    </message>
    <message>
        <source>Ultra HD resolution (3840 x 2160) at 25 FPS</source>
        <translation>Resolución Ultra HD (3840 x 2160) a 25 FPS</translation>
    </message>
    <message>
        <source>Full HD resolution (1920 x 1080) at 60 FPS</source>
        <translation>Resolución Full HD (1920 x 1080) a 60 FPS</translation>
    </message>
    <message>
        <source>HD resolution (1280 x 720) at 60 FPS</source>
        <translation>Resolución HD (1280 x 720) a 60 FPS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Annotation text</source>
        <translation>Texto de anotación</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Introduzca el texto de anotación: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DxfDrawingWriter</name>
    <message>
        <source>its entities %1;</source>
        <translation>sus entidades %1;</translation>
    </message>
    <message>
        <source>its layers, units, version and other settings. The drawing is saved as this window shows it.</source>
        <translation>sus capas, unidades, versión y demás ajustes. El dibujo se guarda tal como lo muestra esta ventana.</translation>
    </message>
    <message>
        <source>%1 was changed, moved or removed since it was opened.</source>
        <translation>%1 se ha modificado, movido o eliminado desde que se abrió.</translation>
    </message>
    <message>
        <source>The save can write neither in their own bytes nor as the window shows them these entities of %1:</source>
        <translation>El guardado no puede escribir estas entidades de %1 ni en sus propios bytes ni tal como la ventana las muestra:</translation>
    </message>
    <message>
        <source>The save cannot copy %1 as it was opened, so it cannot keep what the window does not show:</source>
        <translation>El guardado no puede copiar %1 tal como se abrió, así que no puede conservar lo que la ventana no muestra:</translation>
    </message>
    <message>
        <source>The ENTITIES section of %1 has no end (ENDSEC).</source>
        <translation>La sección ENTITIES de %1 no tiene final (ENDSEC).</translation>
    </message>
    <message>
        <source>%1 holds no ENTITIES section to save into.</source>
        <translation>%1 no contiene ninguna sección ENTITIES en la que guardar.</translation>
    </message>
    <message>
        <source>%1 is larger than 2 GiB, more than a save over it can copy.</source>
        <translation>%1 supera los 2 GiB, más de lo que un guardado encima puede copiar.</translation>
    </message>
    <message>
        <source>The save cannot write the edits of these entities of %1 in their own bytes (a plane turned away from the drawing&apos;s, or a point it cannot read), so it writes them anew as the window shows them, without their linetype, lineweight and extended data:</source>
        <translation>El guardado no puede escribir las ediciones de estas entidades de %1 en sus propios bytes (un plano inclinado respecto al del dibujo o un punto que no puede leer), así que las escribe de nuevo tal como las muestra la ventana, sin su tipo de línea, grosor de línea ni datos extendidos:</translation>
    </message>
</context>
<context>
    <name>DxfImport</name>
    <message>
        <source>The file could not be opened.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file is not a DXF drawing in text form.</source>
        <translation>El archivo no es un dibujo DXF en forma de texto.</translation>
    </message>
    <message>
        <source>The file ends before the end of the drawing; it may have been cut short.</source>
        <translation>El archivo termina antes del final del dibujo; puede que esté truncado.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message numerus="yes">
        <source>%n entities beyond the limit of one drawing were skipped.</source>
        <translation>
            <numerusform>Se omitió %n entidad por encima del límite de un dibujo.</numerusform>
            <numerusform>Se omitieron %n entidades por encima del límite de un dibujo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values were cut to a size that can be drawn.</source>
        <translation>
            <numerusform>Se recortó %n valor a un tamaño que se puede dibujar.</numerusform>
            <numerusform>Se recortaron %n valores a un tamaño que se puede dibujar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entities of kinds that cannot be shown were skipped: %1.</source>
        <translation>
            <numerusform>Se omitió %n entidad de un tipo que no se puede mostrar: %1.</numerusform>
            <numerusform>Se omitieron %n entidades de tipos que no se pueden mostrar: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entities with values that cannot be drawn were skipped: %1.</source>
        <translation>
            <numerusform>Se omitió %n entidad con valores que no se pueden dibujar: %1.</numerusform>
            <numerusform>Se omitieron %n entidades con valores que no se pueden dibujar: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block references nested deeper than %1 levels were not drawn.</source>
        <translation>
            <numerusform>No se dibujó %n referencia de bloque anidada a más de %1 niveles.</numerusform>
            <numerusform>No se dibujaron %n referencias de bloque anidadas a más de %1 niveles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 should hold a group code (a whole number) but reads &quot;%2&quot;: the file is damaged.</source>
        <translation>La línea %1 debería contener un código de grupo (un número entero), pero dice «%2»: el archivo está dañado.</translation>
    </message>
    <message>
        <source>Line %1 should hold a number (group %2) but reads &quot;%3&quot;: the file is damaged.</source>
        <translation>La línea %1 debería contener un número (grupo %2), pero dice «%3»: el archivo está dañado.</translation>
    </message>
    <message>
        <source>Line %1 should hold a whole number (group %2) but reads &quot;%3&quot;: the file is damaged.</source>
        <translation>La línea %1 debería contener un número entero (grupo %2), pero dice «%3»: el archivo está dañado.</translation>
    </message>
    <message>
        <source>Counts in the file that announce more values than follow them were read as the values that follow: %1.</source>
        <translation>Los recuentos del archivo que anuncian más valores de los que les siguen se leyeron como los valores que siguen: %1.</translation>
    </message>
    <message>
        <source>Block references left out when the drawing reached its limit (%1 entities in all, %2 of them drawn by block references): %3.</source>
        <translation>Referencias a bloques omitidas al alcanzar el dibujo su límite (%1 entidades en total, %2 de ellas dibujadas por referencias a bloques): %3.</translation>
    </message>
    <message>
        <source>Whole numbers beyond the largest a drawing can hold (2147483647), read as that number: %1.</source>
        <translation>Números enteros mayores que el máximo que admite un dibujo (2147483647), leídos como ese número: %1.</translation>
    </message>
    <message>
        <source>Texts shown by their first %1 characters (a save keeps them whole): %2.</source>
        <translation>Textos mostrados por sus primeros %1 caracteres (al guardar se conservan completos): %2.</translation>
    </message>
</context>
<context>
    <name>DxfWindow</name>
    <message>
        <source>Open DXF File</source>
        <translation>Abrir archivo DXF</translation>
    </message>
    <message>
        <source>Save Overlay as DXF/PNG</source>
        <translation>Guardar superposición como DXF/PNG</translation>
    </message>
    <message>
        <source>Save All as PNG</source>
        <translation>Guardar todo como PNG</translation>
    </message>
    <message>
        <source>Live/Freeze</source>
        <translation>En vivo/Congelar</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Magnification Tracking</source>
        <translation>Seguimiento del aumento</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Controles de la cámara</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Tamaño de píxel calibrado: </translation>
    </message>
    <message>
        <source>Reading the drawing...</source>
        <translation>Leyendo el dibujo...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>¡Error de lectura!</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>¡No se pudo abrir el archivo actual!</translation>
    </message>
    <message>
        <source>DXF File</source>
        <translation>Archivo DXF</translation>
    </message>
    <message>
        <source>Choose DXF File</source>
        <translation>Elegir archivo DXF</translation>
    </message>
    <message>
        <source>Vector File (*.dxf)</source>
        <translation>Archivo vectorial (*.dxf)</translation>
    </message>
    <message>
        <source>Erase all!</source>
        <translation>¡Borrar todo!</translation>
    </message>
    <message>
        <source>Drawings will be erased! Are you sure you want to continue?</source>
        <translation>¡Se borrarán los dibujos! ¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Failed to save DXF file. DXF drawings are empty!</source>
        <translation>No se pudo guardar el archivo DXF. ¡Los dibujos DXF están vacíos!</translation>
    </message>
    <message>
        <source>Save DXF File</source>
        <translation>Guardar archivo DXF</translation>
    </message>
    <message>
        <source>The file could not be saved:</source>
        <translation>No se pudo guardar el archivo:</translation>
    </message>
    <message>
        <source>Failed to save DXF file as an Image. DXF drawings are empty!</source>
        <translation>No se pudo guardar el archivo DXF como imagen. ¡Los dibujos DXF están vacíos!</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>¡Imagen guardada!</translation>
    </message>
    <message>
        <source>Select </source>
        <translation>Seleccionar </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>Dibujar línea</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polilínea</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>Dibujar círculo</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>Dibujar polígono</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Dibujar rectángulo</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>Dibujar elipse</translation>
    </message>
    <message>
        <source>Draw Annotation</source>
        <translation>Añadir anotación</translation>
    </message>
    <message>
        <source>Select a DXF file to enable drawings!</source>
        <translation>¡Seleccione un archivo DXF para habilitar el dibujo!</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Detección óptica de bordes</translation>
    </message>
    <message>
        <source>Move DXF Items</source>
        <translation>Mover elementos DXF</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover hacia arriba</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover hacia abajo</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>DXF File(*.dxf)</source>
        <translation>Archivo DXF(*.dxf)</translation>
    </message>
    <message>
        <source>Image(*.png *.PNG)</source>
        <translation>Imagen(*.png *.PNG)</translation>
    </message>
    <message>
        <source>All the unsaved drawings will be erased.
Are you sure you want to choose another DXF drawing?</source>
        <translation>Se borrarán todos los dibujos no guardados.
¿Seguro que desea elegir otro dibujo DXF?</translation>
    </message>
    <message>
        <source>Close DXF Edit and Overlay</source>
        <translation>Cerrar edición y superposición DXF</translation>
    </message>
    <message>
        <source>Unsaved drawings will be erased.
Are you sure you want to close?</source>
        <translation>Los dibujos sin guardar se borrarán.
¿Seguro que desea cerrar?</translation>
    </message>
    <message>
        <source>Save it anyway?</source>
        <translation>¿Guardarlo de todos modos?</translation>
    </message>
    <message>
        <source>The save writes these entities of %1 as what the window shows of them, not as the file has them (a block reference as the lines it draws):</source>
        <translation>El guardado escribe estas entidades de %1 tal como las muestra la ventana, no como las tiene el archivo (una referencia de bloque como las líneas que dibuja):</translation>
    </message>
</context>
<context>
    <name>FileCopier</name>
    <message>
        <source>No destination was chosen.</source>
        <translation>No se ha elegido ningún destino.</translation>
    </message>
    <message>
        <source>The source and the destination are the same file.</source>
        <translation>El origen y el destino son el mismo archivo.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Se canceló la copia.</translation>
    </message>
    <message>
        <source>The source changed while it was copied.</source>
        <translation>El origen cambió mientras se copiaba.</translation>
    </message>
</context>
<context>
    <name>FileErrorText</name>
    <message>
        <source>the disk is full. Free some space on it, or choose another disk, and try again.</source>
        <translation>el disco está lleno. Libere espacio en él o elija otro disco e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>your share of the disk (quota) is used up. Free some space, or choose another disk, and try again.</source>
        <translation>su cuota de disco se ha agotado. Libere espacio o elija otro disco e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>the disk is read-only (write-protected). Choose another disk.</source>
        <translation>el disco es de solo lectura (protegido contra escritura). Elija otro disco.</translation>
    </message>
    <message>
        <source>you do not have permission to change files there. Choose another folder.</source>
        <translation>no tiene permiso para modificar archivos ahí. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>the file is too large for that disk.</source>
        <translation>el archivo es demasiado grande para ese disco.</translation>
    </message>
    <message>
        <source>the name is too long for that disk.</source>
        <translation>el nombre es demasiado largo para ese disco.</translation>
    </message>
    <message>
        <source>the disk could not be read or written. Check that it is still connected.</source>
        <translation>no se pudo leer ni escribir el disco. Compruebe que sigue conectado.</translation>
    </message>
    <message>
        <source>the file or folder does not exist (any more).</source>
        <translation>el archivo o la carpeta no existe (ya).</translation>
    </message>
    <message>
        <source>too many files are open. Close some programs and try again.</source>
        <translation>hay demasiados archivos abiertos. Cierre algunos programas e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>the copy could not be written. Check that the disk is not full and can be written.</source>
        <translation>no se pudo escribir la copia. Compruebe que el disco no está lleno y se puede escribir.</translation>
    </message>
</context>
<context>
    <name>FilePaste</name>
    <message>
        <source>its comment file could not follow it; the picture is now named %1.</source>
        <translation>su archivo de comentarios no pudo acompañarlo; la imagen ahora se llama %1.</translation>
    </message>
    <message>
        <source>no free name was found for it in the folder.</source>
        <translation>no se encontró un nombre libre para él en la carpeta.</translation>
    </message>
    <message>
        <source>%1 could not be pasted: %2</source>
        <translation>No se pudo pegar %1: %2</translation>
    </message>
    <message>
        <source>%1 was copied but could not be removed from its folder.</source>
        <translation>%1 se copió, pero no se pudo quitar de su carpeta.</translation>
    </message>
    <message>
        <source>a folder cannot be pasted into itself.</source>
        <translation>una carpeta no se puede pegar dentro de sí misma.</translation>
    </message>
    <message>
        <source>In %1, these are no files, folders or links and were not copied: %2</source>
        <translation>En %1, estos no son archivos, carpetas ni enlaces y no se copiaron: %2</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>The file as it was is unchanged.</source>
        <translation>El archivo tal como estaba no se ha modificado.</translation>
    </message>
    <message>
        <source>No part of it was left on the disk.</source>
        <translation>No ha quedado ninguna parte en el disco.</translation>
    </message>
    <message>
        <source>the file is read-only. Save it under another name, or allow changes to it first.</source>
        <translation>el archivo es de solo lectura. Guárdelo con otro nombre o permita antes su modificación.</translation>
    </message>
    <message>
        <source>the file could not be written whole.</source>
        <translation>no se ha podido escribir el archivo completo.</translation>
    </message>
    <message>
        <source>the file has other names (hard links), which would keep its old content if it were replaced. Save it under another name.</source>
        <translation>el archivo tiene otros nombres (vínculos físicos), que conservarían su contenido anterior si se reemplazara. Guárdelo con otro nombre.</translation>
    </message>
    <message>
        <source>the file belongs to a group you are not a member of, which would lose its rights to it if it were replaced. Save it under another name.</source>
        <translation>el archivo pertenece a un grupo del que usted no es miembro, que perdería sus derechos sobre él si se reemplazara. Guárdelo con otro nombre.</translation>
    </message>
    <message>
        <source>another program saved a file under this name meanwhile. That file was kept as it is, and nothing of this one was left on the disk.</source>
        <translation>otro programa guardó entretanto un archivo con este nombre. Ese archivo se conservó tal cual, y no quedó nada de este en el disco.</translation>
    </message>
</context>
<context>
    <name>FocusStackingWidget</name>
    <message>
        <source>Focus Stacking</source>
        <translation>Apilamiento de enfoque</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automate Focus Stacking</source>
        <translation>Apilamiento de enfoque automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Manual Focus Stacking</source>
        <translation>Apilamiento de enfoque manual</translation>
    </message>
    <message>
        <source>Clear all Images</source>
        <translation>Borrar todas las imágenes</translation>
    </message>
    <message>
        <source>Choose images from the folder</source>
        <translation>Elegir imágenes de la carpeta</translation>
    </message>
    <message>
        <source>Enhanced Focus Stacking</source>
        <translation>Apilamiento de enfoque mejorado</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Can add a Maximum of 40 Images!</source>
        <translation>¡Se pueden añadir como máximo 40 imágenes!</translation>
    </message>
    <message>
        <source>Color images are only allowed!</source>
        <translation>¡Solo se permiten imágenes en color!</translation>
    </message>
    <message>
        <source>Images should have same Size!</source>
        <translation>¡Las imágenes deben tener el mismo tamaño!</translation>
    </message>
    <message>
        <source>Select a minimum of 2 images!!</source>
        <translation>¡¡Seleccione al menos 2 imágenes!!</translation>
    </message>
    <message>
        <source>Failed to Process. Check Images!!</source>
        <translation>¡¡Error al procesar. Compruebe las imágenes!!</translation>
    </message>
    <message>
        <source>Processing....</source>
        <translation>Procesando....</translation>
    </message>
    <message>
        <source>Processed!!!</source>
        <translation>¡¡¡Procesado!!!</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Abrir imágenes</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Todos los archivos (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Only the first 40 Images are stored!!</source>
        <translation>¡¡Solo se guardan las 40 primeras imágenes!!</translation>
    </message>
    <message>
        <source>Auto needs the camera head, and none was found. Stack pictures by hand with Manual.</source>
        <translation>Auto necesita el cabezal de cámara y no se encontró ninguno. Apile las imágenes a mano con Manual.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stacked: %2</source>
        <translation>«%1» no se puede apilar: %2</translation>
    </message>
</context>
<context>
    <name>FullVersionMenu</name>
    <message>
        <source>Measurement Menu</source>
        <translation>Menú de medición</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>OverLay Menu</source>
        <translation>Menú de superposición</translation>
    </message>
    <message>
        <source>Annotation and Count</source>
        <translation>Anotación y recuento</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Comparar imágenes</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Configuración del dispositivo</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Controles de la cámara</translation>
    </message>
    <message>
        <source>Focus Stacking</source>
        <translation>Apilado de enfoque</translation>
    </message>
    <message>
        <source>Predefined Calibrations</source>
        <translation>Calibraciones predefinidas</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Ajuste de imagen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>Corrección de distorsión</translation>
    </message>
</context>
<context>
    <name>GaugeDialog</name>
    <message>
        <source>GaugeDialog</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Calibre</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Introduzca el texto de anotación: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>The page does not exist (xdg-open, exit code 2).</source>
        <translation>La página no existe (xdg-open, código de salida 2).</translation>
    </message>
    <message>
        <source>No web browser or other program for web pages was found (xdg-open, exit code 3).</source>
        <translation>No se encontró ningún navegador web ni otro programa para páginas web (xdg-open, código de salida 3).</translation>
    </message>
    <message>
        <source>The program for web pages failed (xdg-open, exit code 4).</source>
        <translation>El programa para páginas web falló (xdg-open, código de salida 4).</translation>
    </message>
    <message>
        <source>xdg-open ended with exit code %1.</source>
        <translation>xdg-open terminó con el código de salida %1.</translation>
    </message>
</context>
<context>
    <name>ImageCommentsWidget</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>Escriba aquí los comentarios.</translation>
    </message>
</context>
<context>
    <name>ImageComparisonFrame</name>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Restablecer vista</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Sin calibrar</translation>
    </message>
    <message>
        <source>1 pixel = %1 %2</source>
        <translation>1 píxel = %1 %2</translation>
    </message>
</context>
<context>
    <name>ImageComparisonWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Ventana de comparación</translation>
    </message>
    <message>
        <source>1 Image</source>
        <translation>1 imagen</translation>
    </message>
    <message>
        <source>2 Images</source>
        <translation>2 imágenes</translation>
    </message>
    <message>
        <source>4 Images</source>
        <translation>4 imágenes</translation>
    </message>
    <message>
        <source>Overlay Images</source>
        <translation>Superponer imágenes</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Sync View</source>
        <translation>Sincronizar vistas</translation>
    </message>
    <message>
        <source>Panorama View</source>
        <translation>Vista panorámica</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>Ajustar a la vista</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Lateral displacement</source>
        <translation>Desplazamiento lateral</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Restablecer vista</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Restablecer rotación</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Restablecer escala</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Restablecer opacidad</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be compared.</source>
        <translation>«%1» no es una imagen que se pueda comparar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>No se pudo leer «%1»: %2</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Unión de imágenes</translation>
    </message>
    <message>
        <source>Not enough images to perform stitching!</source>
        <translation>¡No hay suficientes imágenes para unirlas!</translation>
    </message>
    <message>
        <source>Failed to find similarity between images!</source>
        <translation>¡No se encontró similitud entre las imágenes!</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Guardar copia como</translation>
    </message>
    <message>
        <source>The panorama could not be saved as
%1

%2</source>
        <translation>No se pudo guardar el panorama como
%1

%2</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>¡Origen incorrecto!</translation>
    </message>
    <message>
        <source>The picture in view %1</source>
        <translation>La imagen de la vista %1</translation>
    </message>
    <message>
        <source>These pictures have nothing in common with the others and are not in the panorama:
%1</source>
        <translation>Estas imágenes no tienen nada en común con las demás y no están en el panorama:
%1</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>Imágenes (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Imágenes (*.jpg *.jpeg *.JPEG *.JPG);;Imágenes (*.bmp *.BMP);;Imágenes (*.tif *.tiff *.TIF *.TIFF);;Imágenes (*.png *.PNG)</translation>
    </message>
    <message>
        <source>Joining the pictures into a panorama</source>
        <translation>Uniendo las imágenes en un panorama</translation>
    </message>
    <message>
        <source>Joining the panorama...</source>
        <translation>Uniendo el panorama...</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop joining the pictures</source>
        <translation>Dejar de unir las imágenes</translation>
    </message>
</context>
<context>
    <name>JpegReader</name>
    <message>
        <source>its data ends before the picture does.</source>
        <translation>sus datos terminan antes que la imagen.</translation>
    </message>
    <message>
        <source>decoding it would take more than the %1 MB its size allows.</source>
        <translation>decodificarla requeriría más de los %1 MB que permite su tamaño.</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it.</source>
        <translation>no hay memoria suficiente para decodificarla.</translation>
    </message>
    <message>
        <source>its reading was cancelled.</source>
        <translation>su lectura se canceló.</translation>
    </message>
    <message>
        <source>it is coded in more than %1 scans, more passes over its pixels than a picture needs.</source>
        <translation>está codificada en más de %1 barridos, más pasadas por sus píxeles de las que necesita una imagen.</translation>
    </message>
</context>
<context>
    <name>JpegWriter</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>No hay ninguna imagen que guardar.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; is too long for a JPEG picture.</source>
        <translation>El texto «%1» es demasiado largo para una imagen JPEG.</translation>
    </message>
    <message>
        <source>There is not enough memory to save the picture.</source>
        <translation>No hay memoria suficiente para guardar la imagen.</translation>
    </message>
    <message>
        <source>The picture is too large to be saved as a JPEG file.</source>
        <translation>La imagen es demasiado grande para guardarse como archivo JPEG.</translation>
    </message>
</context>
<context>
    <name>LiveComparisonView</name>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
</context>
<context>
    <name>LiveComparisonWidget</name>
    <message>
        <source>Sync View</source>
        <translation>Sincronizar vistas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Ventana de comparación en vivo</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>¡La imagen de referencia tiene un formato distinto del de la imagen en vivo! 
La imagen de referencia se escalará. </translation>
    </message>
    <message>
        <source>Wrong source</source>
        <translation>Origen incorrecto</translation>
    </message>
</context>
<context>
    <name>MailHandoff</name>
    <message>
        <source>Send As Email</source>
        <translation>Enviar por correo electrónico</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Something has prevented Email to open. Check your default mail!</source>
        <translation>Algo ha impedido abrir el correo electrónico. ¡Compruebe su programa de correo predeterminado!</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer, so the files cannot be attached to a new message.
Set up an e-mail program as the default for e-mail, or attach the files by hand:
%1</source>
        <translation>No hay ningún programa de correo configurado en este equipo, por lo que los archivos no se pueden adjuntar a un mensaje nuevo.
Configure un programa de correo predeterminado o adjunte los archivos a mano:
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
        <translation>Seleccionar un elemento</translation>
    </message>
    <message>
        <source>Change Image View</source>
        <translation>Cambiar la vista de la imagen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Aumentos</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distancias</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Save Image with Measurements, Annotations etc. [Ctrl+S]||F10</source>
        <translation>Guardar imagen con mediciones, anotaciones, etc. [Ctrl+S]||F10</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Select Work Folder</source>
        <translation>Seleccionar carpeta de trabajo</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Crear informe</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Imprimir imagen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Exit Brelvanta</source>
        <translation>Salir de Brelvanta</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>Detectar dispositivo automáticamente</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>Buscar dispositivo automáticamente</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Resolución del dispositivo</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>Editar aumentos</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Mostrar imagen en vivo</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Overlay View</source>
        <translation>Vista superpuesta</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Visualización por intervalos</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Comparar imágenes</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Ventana de comparación en vivo</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>Comparar en vivo</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>Alejar [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>Acercar [F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F2]</source>
        <translation>Ajustar a la pantalla [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>Tamaño completo de la imagen</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F5]</source>
        <translation>Tamaño completo de la imagen [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>Pantalla completa [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Ajuste de imagen</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Información de la imagen</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>Mostrar información de la imagen</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>Exportar resultados de medición</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Mostrar tabla</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>Borrar todos los elementos [Ctrl+Supr]</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>Longitud de curva</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>Medir una curva libre</translation>
    </message>
    <message>
        <source>Free Line</source>
        <translation>Línea libre</translation>
    </message>
    <message>
        <source>Measure a Free Form Distance</source>
        <translation>Medir una distancia libre</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Forma libre</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>Medir un área libre</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Measure a Polygon</source>
        <translation>Medir un polígono</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contar</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>Contar objetos</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>Deshacer el último elemento [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>Rehacer el último elemento deshecho [Ctrl+Mayús+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Reference Scale</source>
        <translation>Escala de referencia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Dibujar rectángulo</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Mostrar regla</translation>
    </message>
    <message>
        <source>Show  Crosshair</source>
        <translation>Mostrar retícula</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superposición</translation>
    </message>
    <message>
        <source>Digital Graticule</source>
        <translation>Retícula digital</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>Línea de anotación</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>Anotación con línea</translation>
    </message>
    <message>
        <source>Arrow Drawing</source>
        <translation>Dibujo de flecha</translation>
    </message>
    <message>
        <source>Draw Arrow</source>
        <translation>Dibujar flecha</translation>
    </message>
    <message>
        <source>Circle Drawing</source>
        <translation>Dibujo de elipse</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>Dibujar elipse</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>Medir una distancia</translation>
    </message>
    <message>
        <source>Simple Distance</source>
        <translation>Distancia simple</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>Ángulo 3 puntos</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>Medir un ángulo por 3 puntos</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>Ángulo 2 líneas</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>Medir un ángulo dibujando dos líneas</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>Radio 3 puntos</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>Medir un círculo por 3 puntos</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>Radio por radio</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>Medir un círculo por su radio</translation>
    </message>
    <message>
        <source>ConcentricCircle3Point</source>
        <translation>Círculo concéntrico 3 puntos</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by 3 Points</source>
        <translation>Dibujar un círculo concéntrico por 3 puntos</translation>
    </message>
    <message>
        <source>ConcentricCircleByRadius</source>
        <translation>Círculo concéntrico por radio</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by Radius</source>
        <translation>Dibujar un círculo concéntrico por radio</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Ayuda rápida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>BrelvantaPixelCalibration Magnification</source>
        <translation>Calibración del aumento</translation>
    </message>
    <message>
        <source>BrelvantaPixelCalibration by Given Distance in [mm]</source>
        <translation>Calibración por distancia conocida en [mm]</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Set as Root Directory</source>
        <translation>Establecer como carpeta raíz</translation>
    </message>
    <message>
        <source>Root to Home Directory</source>
        <translation>Raíz en la carpeta personal</translation>
    </message>
    <message>
        <source>Sets C:\ as Root</source>
        <translation>Establece C:\ como raíz</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Cambiar nombre de la carpeta</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>DXF Overlay Window</source>
        <translation>Ventana de superposición DXF</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>Capturar imagen [F11]</translation>
    </message>
    <message>
        <source>Stop Live Image</source>
        <translation>Detener imagen en vivo</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>Congelar imagen en vivo</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>Propiedades de la cámara</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Searching for BRELVANTA Camera......</source>
        <translation>Buscando la cámara BRELVANTA......</translation>
    </message>
    <message>
        <source>Mouse Right Click: Disconnect
Mouse Left Click:Show Camera Controls Dialog</source>
        <translation>Clic derecho: desconectar
Clic izquierdo: mostrar controles de la cámara</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Controles de la cámara</translation>
    </message>
    <message>
        <source>No BRELVANTA Camera!</source>
        <translation>¡No hay cámara BRELVANTA!</translation>
    </message>
    <message>
        <source>No BRELVANTA Camera Detected (Q74/Q54/V74/J18)! Check the serial port connection!</source>
        <translation>¡No se detectó ninguna cámara BRELVANTA (Q74/Q54/V74/J18)! ¡Compruebe la conexión del puerto serie!</translation>
    </message>
    <message>
        <source>Camera Failure!</source>
        <translation>¡Fallo de la cámara!</translation>
    </message>
    <message>
        <source>Camera failed to respond! Try reconnecting the serial port!</source>
        <translation>¡La cámara no responde! ¡Intente volver a conectar el puerto serie!</translation>
    </message>
    <message>
        <source>Calibration Modified!</source>
        <translation>¡Calibración modificada!</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>La calibración estándar de 1 mm se ajusta en 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> para la calibración actual.</translation>
    </message>
    <message>
        <source>Reseting Error Function</source>
        <translation>Restableciendo la función de error</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the adjusted calibration factor for current magnification to factory set default value?</source>
        <translation>¿Seguro que desea restablecer el factor de calibración ajustado del aumento actual al valor de fábrica?</translation>
    </message>
    <message>
        <source>No BRELVANTA video capture hardware found. Please select Input device.</source>
        <translation>No se encontró hardware de captura de vídeo BRELVANTA. Seleccione el dispositivo de entrada.</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>Sin hardware de captura de vídeo.</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>Capillaroscopy device is disconnected!</source>
        <translation>¡El dispositivo de capilaroscopia está desconectado!</translation>
    </message>
    <message>
        <source>System Error!</source>
        <translation>¡Error del sistema!</translation>
    </message>
    <message>
        <source>An unknown error has occurred. BRELVANTA software will be restarted!</source>
        <translation>Se ha producido un error desconocido. ¡El software BRELVANTA se reiniciará!</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>Congelar imagen en vivo [Espacio]</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>Mostrar imagen en vivo [Espacio]</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>Aumento: no seleccionado</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Nombre del dispositivo: </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Zoom digital: </translation>
    </message>
    <message>
        <source>Video Recording Failed! Check if the video is in live mode!</source>
        <translation>¡Falló la grabación de vídeo! ¡Compruebe que el vídeo está en modo en vivo!</translation>
    </message>
    <message>
        <source>Processing Failed!</source>
        <translation>¡Error en el procesamiento!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Processing Please Wait....</source>
        <translation>Procesando, espere....</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Please wait while it may take up to 15 seconds...</source>
        <translation>Espere, puede tardar hasta 15 segundos...</translation>
    </message>
    <message>
        <source>Processed!</source>
        <translation>¡Procesado!</translation>
    </message>
    <message>
        <source>Not live: the camera &quot;%1&quot; is disconnected.</source>
        <translation>No en directo: la cámara «%1» está desconectada.</translation>
    </message>
    <message>
        <source>Camera Disconnected</source>
        <translation>Cámara desconectada</translation>
    </message>
    <message>
        <source>The camera &quot;%1&quot; is disconnected. The picture on display is the last one it delivered.

It starts again by itself when it is connected again; Retry starts it now.</source>
        <translation>La cámara «%1» está desconectada. La imagen mostrada es la última que entregó.

Se reinicia sola cuando se vuelve a conectar; Reintentar la inicia ahora.</translation>
    </message>
    <message>
        <source>Not live: the camera &quot;%1&quot; delivers no picture. Press F12 to restart it.</source>
        <translation>No en directo: la cámara «%1» no entrega imagen. Pulse F12 para reiniciarla.</translation>
    </message>
    <message>
        <source>No picture: the camera &quot;%1&quot; could not be started. Press F12 to try again.</source>
        <translation>Sin imagen: no se pudo iniciar la cámara «%1». Pulse F12 para volver a intentarlo.</translation>
    </message>
    <message>
        <source>Camera head not answering: magnification and calibration stay as they were.</source>
        <translation>El cabezal de la cámara no responde: el aumento y la calibración no cambian.</translation>
    </message>
    <message>
        <source>Video Recording Failed! The video &quot;%1&quot; cannot be written: %2</source>
        <translation>¡Error en la grabación de vídeo! No se puede escribir el vídeo «%1»: %2</translation>
    </message>
    <message>
        <source>Video Recording Failed!</source>
        <translation>¡Error en la grabación de vídeo!</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; could not be written to the end: %2

The recording has stopped; the part recorded before plays.</source>
        <translation>El vídeo «%1» no se pudo escribir hasta el final: %2

La grabación se ha detenido; la parte grabada antes se puede reproducir.</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; could not be written: %2

The recording is lost; the incomplete file was removed.</source>
        <translation>No se pudo escribir el vídeo «%1»: %2

La grabación se ha perdido; se eliminó el archivo incompleto.</translation>
    </message>
    <message>
        <source>Restarting the camera &quot;%1&quot;...</source>
        <translation>Reiniciando la cámara «%1»...</translation>
    </message>
    <message>
        <source>The camera properties are those of the capillaroscope camera: choose it as the live device first.</source>
        <translation>Las propiedades de la cámara son las de la cámara del capilaroscopio: elíjala primero como dispositivo en directo.</translation>
    </message>
    <message>
        <source>The file could not be moved aside either; the next lens correction writes new maps over it.</source>
        <translation>Tampoco se pudo apartar el archivo; la próxima corrección de la lente escribirá mapas nuevos encima.</translation>
    </message>
    <message>
        <source>The file was set aside as %1; the next lens correction writes new maps.</source>
        <translation>El archivo se apartó como %1; la próxima corrección de la lente escribirá mapas nuevos.</translation>
    </message>
    <message>
        <source>Lens Correction</source>
        <translation>Corrección de la lente</translation>
    </message>
    <message>
        <source>The lens-correction maps %1 cannot be used: %2.</source>
        <translation>Los mapas de corrección de la lente %1 no se pueden usar: %2.</translation>
    </message>
    <message>
        <source>Video Recording Failed! The camera&apos;s frames cannot be recorded: %1</source>
        <translation>¡Error en la grabación de vídeo! Los fotogramas de la cámara no se pueden grabar: %1</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Grabación de vídeo</translation>
    </message>
    <message>
        <source>The recording has reached its time limit of %1 minutes and has stopped.</source>
        <translation>La grabación ha alcanzado su límite de tiempo de %1 minutos y se ha detenido.</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; was cut off when the program last ended. It has been mended and plays up to its last second recorded.</source>
        <translation>El vídeo «%1» quedó cortado cuando el programa terminó la última vez. Se ha reparado y se reproduce hasta su último segundo grabado.</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; was cut off when the program last ended and cannot be mended: %2</source>
        <translation>El vídeo «%1» quedó cortado cuando el programa terminó la última vez y no se puede reparar: %2</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; is back but did not start again</source>
        <translation>la cámara «%1» ha vuelto pero no se ha vuelto a iniciar</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; came back with frames of %2 × %3 pixels; the recording&apos;s are %4 × %5</source>
        <translation>la cámara «%1» ha vuelto con imágenes de %2 × %3 píxeles; las de la grabación son de %4 × %5</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; was away longer than one video can hold</source>
        <translation>la cámara «%1» ha estado ausente más tiempo del que cabe en un vídeo</translation>
    </message>
    <message>
        <source>The camera &quot;%1&quot; is back: the recording goes on in the same video; its %2 s without the camera show the last frame before.</source>
        <translation>La cámara «%1» ha vuelto: la grabación continúa en el mismo vídeo; sus %2 s sin cámara muestran la última imagen anterior.</translation>
    </message>
    <message>
        <source>The recording has stopped: %1.

The video &quot;%2&quot; holds what was recorded before and plays.</source>
        <translation>La grabación se ha detenido: %1.

El vídeo «%2» contiene lo grabado antes y se puede reproducir.</translation>
    </message>
</context>
<context>
    <name>MainwindowMeasurements</name>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>Dibuje una línea arrastrándola.</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>Dibuje un círculo marcando tres puntos en su perímetro.</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>Dibuje un círculo arrastrando su radio.</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>Dibuje un ángulo arrastrando dos líneas.</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>Dibuje un ángulo marcando tres puntos.</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>Dibuje un trazado para crear una curva.</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>Dibuje un trazado para crear un área de forma libre.</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>Dibuje un polígono haciendo clic en sus esquinas. Haga doble clic para cerrar el polígono.</translation>
    </message>
    <message>
        <source>Draw point to point Free Lines . Double click to end the line.</source>
        <translation>Dibuje líneas libres punto a punto. Haga doble clic para terminar la línea.</translation>
    </message>
    <message>
        <source>Draw an ellipse by dragging</source>
        <translation>Dibuje una elipse arrastrando</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate.</source>
        <translation>Dibuje una línea desde el objeto que desea anotar.</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>Dibuje una línea desde el objeto que desea anotar y escriba la anotación.</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>Ocultar tabla</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>Mostrar tabla</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Tamaño de la cuadrícula</translation>
    </message>
    <message>
        <source>Enter the grid size </source>
        <translation>Introduzca el tamaño de la cuadrícula </translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>Introduzca el tamaño de la cuadrícula [píxeles]:</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Debe introducir una distancia mayor que cero.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>NVCMainWindow</name>
    <message>
        <source>There is no live image to capture!</source>
        <translation>¡No hay imagen en vivo para capturar!</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>No hay imagen para guardar.</translation>
    </message>
    <message>
        <source>Image Not Saved</source>
        <translation>Imagen no guardada</translation>
    </message>
    <message>
        <source>The picture could not be saved as
%1

%2</source>
        <translation>No se pudo guardar la imagen como
%1

%2</translation>
    </message>
    <message>
        <source>No Magnification</source>
        <translation>Sin aumento</translation>
    </message>
    <message>
        <source>Audio Note Not Saved</source>
        <translation>Nota de audio no guardada</translation>
    </message>
    <message>
        <source>The audio note could not be saved as
%1

%2</source>
        <translation>No se pudo guardar la nota de audio como
%1

%2</translation>
    </message>
    <message>
        <source>The measurement table is too large to be stored in this picture format.</source>
        <translation>La tabla de mediciones es demasiado grande para guardarse en este formato de imagen.</translation>
    </message>
    <message>
        <source>The measurement table is too large to be stored in this picture format.
The picture was not saved as
%1</source>
        <translation>La tabla de mediciones es demasiado grande para guardarse en este formato de imagen.
La imagen no se guardó como
%1</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>No se pudo guardar la imagen: %1</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>No hay memoria suficiente para una imagen de %1 x %2 píxeles.</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonFrame</name>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>Ajustar a la vista</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Restablecer vista</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Align Images</source>
        <translation>Alinear imágenes</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Visualización por intervalos</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>¡Imagen guardada!</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonWidget</name>
    <message>
        <source>Overlay Window</source>
        <translation>Ventana de superposición</translation>
    </message>
    <message>
        <source>Select Images</source>
        <translation>Seleccionar imágenes</translation>
    </message>
    <message>
        <source>Save Overlay</source>
        <translation>Guardar superposición</translation>
    </message>
    <message>
        <source>Switch Live View [Space]</source>
        <translation>Cambiar a vista en vivo [Espacio]</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Visualización por intervalos</translation>
    </message>
    <message>
        <source>Picture Alignment</source>
        <translation>Alineación de imágenes</translation>
    </message>
    <message>
        <source>Interval Display Timer</source>
        <translation>Intervalo de la visualización por intervalos</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>Ajustar a la vista</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Full Screen View</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Restablecer vista</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Restablecer vista</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Restablecer rotación</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Restablecer escala</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Restablecer opacidad</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Abrir imágenes</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Todos los archivos (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Alignment Failure!</source>
        <translation>¡Error de alineación!</translation>
    </message>
    <message>
        <source>Select two images for alignment!</source>
        <translation>¡Seleccione dos imágenes para alinear!</translation>
    </message>
    <message>
        <source>Features are insufficient to align images!</source>
        <translation>¡No hay suficientes características para alinear las imágenes!</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>¡Origen incorrecto!</translation>
    </message>
    <message>
        <source>The overlay picture could not be read again to align it.

%1</source>
        <translation>No se pudo volver a leer la imagen superpuesta para alinearla.

%1</translation>
    </message>
</context>
<context>
    <name>PictureComment</name>
    <message>
        <source>The picture %1 cannot be written: %2</source>
        <translation>No se puede escribir la imagen %1: %2</translation>
    </message>
    <message>
        <source>The comment is too long for the picture %1: a JPEG picture holds at most 65,000 characters of comment.</source>
        <translation>El comentario es demasiado largo para la imagen %1: una imagen JPEG admite como máximo 65.000 caracteres de comentario.</translation>
    </message>
    <message>
        <source>The comment cannot be stored in %1: it is not a complete JPEG or PNG picture.</source>
        <translation>El comentario no se puede guardar en %1: no es una imagen JPEG o PNG completa.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>No se puede leer la imagen %1: %2</translation>
    </message>
    <message>
        <source>The picture %1 cannot be edited: %2</source>
        <translation>No se puede editar la imagen %1: %2</translation>
    </message>
</context>
<context>
    <name>PictureCopy</name>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but its measurements file %2 could not be: %3</source>
        <translation>%1 se guardó, pero su archivo de mediciones %2 no: %3</translation>
    </message>
    <message>
        <source>%1 already exists, but it is the measurements file of no picture there: it may be a file of your own.</source>
        <translation>%1 ya existe, pero no es el archivo de mediciones de ninguna imagen de allí: puede ser un archivo suyo.</translation>
    </message>
    <message>
        <source>%1 already exists and is the measurements file of %2 as well: a measurements file is named after its picture without the suffix.</source>
        <translation>%1 ya existe y es también el archivo de mediciones de %2: un archivo de mediciones lleva el nombre de su imagen sin la extensión.</translation>
    </message>
    <message>
        <source>Replace it with the measurements of %1?
Yes replaces it. No saves %2 without its measurements and keeps %3 as it is. Cancel saves nothing.</source>
        <translation>¿Reemplazarlo por las mediciones de %1?
Sí lo reemplaza. No guarda %2 sin sus mediciones y deja %3 como está. Cancelar no guarda nada.</translation>
    </message>
    <message>
        <source>%1 was saved without its measurements: %2 already exists and was kept as it is.</source>
        <translation>%1 se guardó sin sus mediciones: %2 ya existe y se dejó como está.</translation>
    </message>
    <message>
        <source>%1 was saved without its measurements: %2 appeared meanwhile and was kept as it is.</source>
        <translation>%1 se guardó sin sus mediciones: %2 apareció mientras tanto y se dejó como está.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The picture &apos;%1&apos; cannot be opened: %2</source>
        <translation>No se puede abrir la imagen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Unknown image format</source>
        <translation>Formato de imagen desconocido</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; cannot be read: %2</source>
        <translation>No se puede leer la imagen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a picture format the program writes.</source>
        <translation>&apos;%1&apos; no es un formato de imagen que el programa escriba.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>No se pudo codificar la imagen.</translation>
    </message>
    <message>
        <source>The picture could not be written to the file.</source>
        <translation>No se pudo escribir la imagen en el archivo.</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is damaged and was not opened: %2</source>
        <translation>La imagen «%1» está dañada y no se abrió: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>no se puede leer su cabecera</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; was not opened: %2</source>
        <translation>La imagen «%1» no se abrió: %2</translation>
    </message>
    <message>
        <source>the TIFF decoder could not read its data</source>
        <translation>el decodificador TIFF no pudo leer sus datos</translation>
    </message>
    <message>
        <source>at %1 pixels (%2 megapixels) it is larger than the %3 megapixels the program can show and measure.</source>
        <translation>con %1 píxeles (%2 megapíxeles) supera los %3 megapíxeles que el programa puede mostrar y medir.</translation>
    </message>
    <message>
        <source>at %1 pixels it needs about %2 MB of memory, and only %3 MB are free.</source>
        <translation>con %1 píxeles necesita unos %2 MB de memoria y solo hay %3 MB libres.</translation>
    </message>
    <message>
        <source>its %1 chunk claims %2 bytes, but only %3 follow in the file.</source>
        <translation>su bloque %1 declara %2 bytes, pero en el archivo solo siguen %3.</translation>
    </message>
    <message>
        <source>its segment %1 claims %2 bytes, but only %3 follow in the file.</source>
        <translation>su segmento %1 declara %2 bytes, pero en el archivo solo siguen %3.</translation>
    </message>
    <message>
        <source>the decoder could not make a picture of %1 × %2 pixels from it.</source>
        <translation>el decodificador no pudo obtener de él una imagen de %1 × %2 píxeles.</translation>
    </message>
    <message>
        <source>its compressed text (%1 chunk) inflates to more than %2 MB, more than any text of a picture needs.</source>
        <translation>su texto comprimido (bloque %1) se descomprime en más de %2 MB, más de lo que necesita cualquier texto de una imagen.</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is incomplete or damaged and was not opened: %2</source>
        <translation>La imagen «%1» está incompleta o dañada y no se abrió: %2</translation>
    </message>
    <message>
        <source>its header declares %1 pixels, which %2 bytes cannot hold.</source>
        <translation>su cabecera declara %1 píxeles, que %2 bytes no pueden contener.</translation>
    </message>
    <message>
        <source>its header declares %1 pixels, more than its %2 bytes can hold: beyond %3 megapixels a picture needs a byte of its file for every %4 pixels.</source>
        <translation>su cabecera declara %1 píxeles, más de lo que caben en sus %2 bytes: por encima de %3 megapíxeles una imagen necesita un byte de archivo por cada %4 píxeles.</translation>
    </message>
    <message>
        <source>the decoder could not read its data.</source>
        <translation>el decodificador no pudo leer sus datos.</translation>
    </message>
    <message>
        <source>its contents are not a picture format the program reads.</source>
        <translation>su contenido no es un formato de imagen que el programa lea.</translation>
    </message>
    <message>
        <source>its picture data cannot be decoded.</source>
        <translation>sus datos de imagen no se pueden decodificar.</translation>
    </message>
</context>
<context>
    <name>PicturesWidget</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>No se puede leer la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Send As Email</source>
        <translation>Enviar por correo electrónico</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name: a name may not be empty, &quot;.&quot; or &quot;..&quot;, and may not contain a folder separator.</source>
        <translation>«%1» no se puede usar como nombre de archivo: un nombre no puede estar vacío, ser «.» o «..», ni contener un separador de carpetas.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: %2 exists already.</source>
        <translation>No se pudo cambiar el nombre de %1: %2 ya existe.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: %2</source>
        <translation>No se pudo cambiar el nombre de %1: %2</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Eliminar archivo(s)</translation>
    </message>
    <message>
        <source>%1 could not be deleted: %2</source>
        <translation>No se pudo eliminar %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Files not listed, their names not being valid UTF-8: %1</source>
        <translation>Archivos no listados, pues sus nombres no son UTF-8 válido: %1</translation>
    </message>
    <message>
        <source>Folders not shown in the folder tree, their names not being valid UTF-8: %1</source>
        <translation>Carpetas no mostradas en el árbol de carpetas, pues sus nombres no son UTF-8 válido: %1</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>%1 file(s) being pasted into %2</source>
        <translation>Pegando %1 archivo(s) en %2</translation>
    </message>
    <message>
        <source>The files of the last paste are still being copied. Wait for them, or cancel that paste, then paste again.</source>
        <translation>Los archivos del último pegado aún se están copiando. Espere a que terminen o cancele ese pegado y vuelva a pegar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 is no longer where it was copied or cut from (it was moved or deleted since) and was not pasted.</source>
        <translation>%1 ya no está donde se copió o cortó (se ha movido o eliminado desde entonces) y no se ha pegado.</translation>
    </message>
    <message>
        <source>The paste was cancelled: %1 file(s) had been pasted; nothing of the file being copied was kept.</source>
        <translation>Se canceló el pegado: se habían pegado %1 archivo(s); no se conservó nada del archivo que se estaba copiando.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: the comments file %2 exists already and would become its comment.</source>
        <translation>No se pudo cambiar el nombre de %1: el archivo de comentarios %2 ya existe y se convertiría en su comentario.</translation>
    </message>
    <message>
        <source>%1 exists already.</source>
        <translation>%1 ya existe.</translation>
    </message>
    <message>
        <source>%1 was not renamed: its comments file %2 could not be renamed: %3</source>
        <translation>No se cambió el nombre de %1: no se pudo cambiar el nombre de su archivo de comentarios %2: %3</translation>
    </message>
    <message>
        <source>The comments file %1 could not be renamed: %2</source>
        <translation>No se pudo cambiar el nombre del archivo de comentarios %1: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 permanently?</source>
        <translation>¿Seguro que desea eliminar %1 de forma permanente?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these %1 files permanently?</source>
        <translation>¿Seguro que desea eliminar estos %1 archivos de forma permanente?</translation>
    </message>
    <message>
        <source>The comments file %1 could not be deleted: %2</source>
        <translation>No se pudo eliminar el archivo de comentarios %1: %2</translation>
    </message>
    <message>
        <source>Its measurements file %1 is deleted with it.</source>
        <translation>Su archivo de mediciones %1 se elimina con él.</translation>
    </message>
    <message>
        <source>These measurements files are deleted with them: %1</source>
        <translation>Estos archivos de mediciones se eliminan con ellos: %1</translation>
    </message>
    <message>
        <source>%1 stays: it is the measurements file of %2 as well.</source>
        <translation>%1 se conserva: también es el archivo de mediciones de %2.</translation>
    </message>
    <message>
        <source>A copy is still being saved:
%1

Wait for it to end, then save the next one.</source>
        <translation>Todavía se está guardando una copia:
%1

Espere a que termine y luego guarde la siguiente.</translation>
    </message>
    <message>
        <source>%1 being saved as %2</source>
        <translation>Guardando %1 como %2</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Preset 1</source>
        <translation>Preajuste 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Preajuste 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Preajuste 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Preajuste 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Preajuste 5</translation>
    </message>
</context>
<context>
    <name>PrintedFile</name>
    <message>
        <source>the document could not be made in memory: %1</source>
        <translation>no se pudo crear el documento en memoria: %1</translation>
    </message>
    <message>
        <source>the document could not be drawn.</source>
        <translation>no se pudo dibujar el documento.</translation>
    </message>
    <message>
        <source>the document could not be drawn whole.</source>
        <translation>no se pudo dibujar el documento completo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Line: </source>
        <translation>Línea: </translation>
    </message>
    <message>
        <source>Diameter: </source>
        <translation>Diámetro: </translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>An ellipse will be drawn. Choose width and height:</source>
        <translation>Se dibujará una elipse. Elija el ancho y el alto:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
</context>
<context>
    <name>ReportAttributes</name>
    <message>
        <source>Measurement Results</source>
        <translation>Resultados de medición</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>Carpeta del informe</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>The report could not be written to %1:
%2</source>
        <translation>No se pudo escribir el informe en %1:
%2</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>The first page is too big to fit in one page and will be split into two.</source>
        <translation>La primera página es demasiado grande para caber en una sola y se dividirá en dos.</translation>
    </message>
    <message>
        <source>the PDF could not be drawn.</source>
        <translation>no se pudo dibujar el PDF.</translation>
    </message>
    <message>
        <source>To put a picture into the report, open it in the main window (click it in the picture browser) while this window is open. It takes the first free place. A click on a picture here takes it out again.</source>
        <translation>Para poner una imagen en el informe, ábrala en la ventana principal (haga clic en ella en el explorador de imágenes) mientras esta ventana está abierta. Ocupa el primer lugar libre. Un clic en una imagen aquí la quita de nuevo.</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Click on
 an image
 to insert</source>
        <translation>Haga clic en
 una imagen
 para insertarla</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>it could be read only in part.</source>
        <translation>solo se pudo leer en parte.</translation>
    </message>
    <message>
        <source>the copy it is read from could not be made: %1</source>
        <translation>no se pudo crear la copia desde la que se lee: %1</translation>
    </message>
    <message>
        <source>it could not be read whole, so nothing is written over it: %1</source>
        <translation>no se pudo leer entero, así que no se escribe nada encima: %1</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>it could be read only in part.</source>
        <translation>solo se pudo leer en parte.</translation>
    </message>
</context>
<context>
    <name>SettingsFileLock</name>
    <message>
        <source>another running copy of the program holds its lock file %1.</source>
        <translation>otra copia del programa en ejecución tiene su archivo de bloqueo %1.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made.</source>
        <translation>no se puede crear su archivo de bloqueo %1.</translation>
    </message>
</context>
<context>
    <name>SimpleReport</name>
    <message>
        <source>Click here to insert reference / setup image</source>
        <translation>Haga clic aquí para insertar una imagen de referencia / de montaje</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>ADD TITLE</source>
        <translation>AÑADIR TÍTULO</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>Company/institute name and address,
telephone</source>
        <translation>Nombre y dirección de la empresa/instituto,
teléfono</translation>
    </message>
    <message>
        <source>Physician Name</source>
        <translation>Nombre del médico</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menú</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nueva plantilla</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Abrir plantilla</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Eliminar plantilla</translation>
    </message>
    <message>
        <source>Send As Email</source>
        <translation>Enviar por correo electrónico</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>The templates could not be written to %1.
Check that its folder exists and can be written.</source>
        <translation>No se pudieron escribir las plantillas en %1.
Compruebe que su carpeta existe y se puede escribir.</translation>
    </message>
    <message>
        <source>Click here to add logo</source>
        <translation>Haga clic aquí para añadir un logotipo</translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation>subtítulo</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Introduzca un nombre para la plantilla.</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nombre de plantilla</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>Ya existe una plantilla con este nombre.
Introduzca otro nombre</translation>
    </message>
    <message>
        <source>Template name cannot be empty.
Please enter a valid name</source>
        <translation>El nombre de la plantilla no puede estar vacío.
Introduzca un nombre válido</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or &quot;\&quot;, nor be &quot;.&quot; or &quot;..&quot;.
Please enter a valid name</source>
        <translation>Un nombre de plantilla no puede contener «/» ni «\», ni ser «.» o «..».
Introduzca un nombre válido</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Eliminar una plantilla</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>¿Seguro que desea eliminar la plantilla actual?</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Do you want to remove the logo?</source>
        <translation>¿Desea quitar el logotipo?</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Abrir imágenes</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Todos los archivos (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Removing Reference Image</source>
        <translation>Quitar la imagen de referencia</translation>
    </message>
    <message>
        <source>Do you want to remove reference image?</source>
        <translation>¿Desea quitar la imagen de referencia?</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>No private temporary folder could be created for the e-mailed report.</source>
        <translation>No se pudo crear una carpeta temporal privada para el informe enviado por correo.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>The program could not be started again.
Please start it again yourself.</source>
        <translation>No se pudo reiniciar el programa.
Inícielo de nuevo usted mismo.</translation>
    </message>
    <message>
        <source>Brelvanta is still closing.
It starts as soon as it has closed.</source>
        <translation>Brelvanta todavía se está cerrando.
Se iniciará en cuanto se haya cerrado.</translation>
    </message>
</context>
<context>
    <name>UndistortionMapFile</name>
    <message>
        <source>it is no XML, YAML or JSON file of OpenCV</source>
        <translation>no es un archivo XML, YAML o JSON de OpenCV</translation>
    </message>
    <message>
        <source>it is nested %1 levels deep, a map file %2 at most</source>
        <translation>está anidado a %1 niveles de profundidad, un archivo de mapas a %2 como máximo</translation>
    </message>
    <message>
        <source>it has %1 nodes, a map file %2 at most</source>
        <translation>tiene %1 nodos, un archivo de mapas %2 como máximo</translation>
    </message>
    <message>
        <source>it holds no map%1</source>
        <translation>no contiene map%1</translation>
    </message>
    <message>
        <source>its map%1 is no matrix</source>
        <translation>su map%1 no es una matriz</translation>
    </message>
    <message>
        <source>its map%1 is of no remap type</source>
        <translation>su map%1 no es de ningún tipo de reasignación</translation>
    </message>
    <message>
        <source>its map%1 claims %2 × %3 entries</source>
        <translation>su map%1 declara %2 × %3 entradas</translation>
    </message>
    <message>
        <source>its map%1 holds %2 values for %3 × %4 entries</source>
        <translation>su map%1 contiene %2 valores para %3 × %4 entradas</translation>
    </message>
    <message>
        <source>it is %1 MB, a map file %2 MB at most</source>
        <translation>ocupa %1 MB, un archivo de mapas %2 MB como máximo</translation>
    </message>
    <message>
        <source>OpenCV cannot open it</source>
        <translation>OpenCV no puede abrirlo</translation>
    </message>
    <message>
        <source>OpenCV cannot read it</source>
        <translation>OpenCV no puede leerlo</translation>
    </message>
    <message>
        <source>its maps are empty or of two sizes</source>
        <translation>sus mapas están vacíos o son de dos tamaños</translation>
    </message>
    <message>
        <source>OpenCV cannot encode the maps.</source>
        <translation>OpenCV no puede codificar los mapas.</translation>
    </message>
    <message>
        <source>the maps are too large for a file.</source>
        <translation>los mapas son demasiado grandes para un archivo.</translation>
    </message>
</context>
<context>
    <name>ZoomandFocus</name>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Enable/Disable AutoFocus</source>
        <translation>Activar/desactivar el enfoque automático</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Exp.</translation>
    </message>
    <message>
        <source>Enable/Disable AutoExposure</source>
        <translation>Activar/desactivar la exposición automática</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturador</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
</context>
<context>
    <name>brelvantaAboutForm</name>
    <message>
        <source>About Brelvanta Image Viewer</source>
        <translation>Acerca del visor de imágenes Brelvanta</translation>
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
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>calibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Align the line over the reference scale and 
enter measured distance and unit:</source>
        <translation>Alinee la línea sobre la escala de referencia e 
introduzca la distancia medida y la unidad:</translation>
    </message>
</context>
<context>
    <name>capillaroscopecameraproperties</name>
    <message>
        <source>Camera Properties</source>
        <translation>Propiedades de la cámara</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Control de color</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>Balance de blancos puntual</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>Ganancia R</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>Ganancia G</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>Ganancia B</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>capillaroscopy5MPForm</name>
    <message>
        <source>Camera Resolution</source>
        <translation>Resolución de la cámara</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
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
        <translation>Formato</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>imageContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Manipulación de imagen</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Contraste mejorado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
</context>
<context>
    <name>magnificationDialog</name>
    <message>
        <source>Magnifications and Calibration Manager</source>
        <translation>Administrador de aumentos y calibraciones</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>Aumentos:</translation>
    </message>
    <message>
        <source>Add Magnification</source>
        <translation>Añadir aumento</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>Calibrar aumento</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Remove Magnification</source>
        <translation>Quitar aumento</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Restablecer calibración</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Aumento actual:</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by +0.01 </source>
        <translation>La calibración estándar de 1 mm se ajusta en +0,01 </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Rectangle Dialog</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>A rectangle will be drawn. Choose width and height:</source>
        <translation>Se dibujará un rectángulo. Elija el ancho y el alto:</translation>
    </message>
    <message>
        <source>Width (mm/pixels):</source>
        <translation>Ancho (mm/píxeles):</translation>
    </message>
    <message>
        <source>Height (mm/pixels):</source>
        <translation>Alto (mm/píxeles):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>videoContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Manipulación de imagen</translation>
    </message>
    <message>
        <source>Camera Adjustments</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Manual/Auto Brightness</source>
        <translation>Brillo manual/automático</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Preajuste 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Preajuste 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Preajuste 3</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Ajuste de imagen</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
</TS>
