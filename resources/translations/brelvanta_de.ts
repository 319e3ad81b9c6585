<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AudioInput</name>
    <message>
        <source>The audio input offers no format an audio note can be stored in.</source>
        <translation>Der Audioeingang bietet kein Format, in dem eine Audionotiz gespeichert werden kann.</translation>
    </message>
    <message>
        <source>The audio input delivered no sound.</source>
        <translation>Der Audioeingang hat keinen Ton geliefert.</translation>
    </message>
</context>
<context>
    <name>AudioSource</name>
    <message>
        <source>This computer has no audio input. Connect a microphone and record the note again.</source>
        <translation>Dieser Computer hat keinen Audioeingang. Schließen Sie ein Mikrofon an und nehmen Sie die Notiz erneut auf.</translation>
    </message>
</context>
<context>
    <name>AutoDXF</name>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Optische Kantenerkennung</translation>
    </message>
</context>
<context>
    <name>AviFile</name>
    <message>
        <source>the file was not written to its end</source>
        <translation>die Datei wurde nicht bis zum Ende geschrieben</translation>
    </message>
    <message>
        <source>the file has no index</source>
        <translation>die Datei hat keinen Index</translation>
    </message>
    <message>
        <source>the file holds %1 of the %2 frames it declares</source>
        <translation>die Datei enthält %1 der %2 Bilder, die sie angibt</translation>
    </message>
    <message>
        <source>the file holds no frame</source>
        <translation>die Datei enthält kein Bild</translation>
    </message>
    <message>
        <source>the program ended first</source>
        <translation>das Programm wurde vorher beendet</translation>
    </message>
    <message>
        <source>the file has no video stream header</source>
        <translation>die Datei hat keinen Kopf eines Videostroms</translation>
    </message>
    <message>
        <source>the file has no index of its parts</source>
        <translation>die Datei hat keinen Index ihrer Teile</translation>
    </message>
</context>
<context>
    <name>BrelvantaCameraPreferences</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>Kein geeignetes Gerät erkannt</translation>
    </message>
</context>
<context>
    <name>BrelvantaCopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Nach:</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Alle kopieren</translation>
    </message>
    <message>
        <source>Copy All Databases</source>
        <translation>Alle Datenbanken kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Kopie speichern unter</translation>
    </message>
    <message>
        <source>Videos(*.avi)</source>
        <translation>Videos(*.avi)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>Kopieren fehlgeschlagen: Es wurde kein Zielort gewählt.</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>wurde exportiert nach</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>konnte nicht exportiert werden nach</translation>
    </message>
    <message>
        <source>%1 is still being copied to %2. Wait until that copy ends, or cancel it, and then save the next copy.</source>
        <translation>%1 wird noch nach %2 kopiert. Warten Sie, bis diese Kopie fertig ist, oder brechen Sie sie ab, und speichern Sie dann die nächste Kopie.</translation>
    </message>
    <message>
        <source>%1 being copied to %2</source>
        <translation>%1 wird nach %2 kopiert</translation>
    </message>
    <message>
        <source>The databases folder %1 does not exist.</source>
        <translation>Der Datenbankordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The databases cannot be copied into their own folder %1. Choose a folder outside it.</source>
        <translation>Die Datenbanken können nicht in ihren eigenen Ordner %1 kopiert werden. Wählen Sie einen Ordner außerhalb davon.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Das Kopieren wurde abgebrochen.</translation>
    </message>
    <message>
        <source>was exported, but not whole, to</source>
        <translation>wurde exportiert, aber nicht vollständig, nach</translation>
    </message>
</context>
<context>
    <name>BrelvantaDockWidget</name>
    <message>
        <source>Export As Excel/CSV</source>
        <translation>Als Excel/CSV exportieren</translation>
    </message>
</context>
<context>
    <name>BrelvantaHelp</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help file is not installed.
%1</source>
        <translation>Die Hilfedatei ist nicht installiert.
%1</translation>
    </message>
    <message>
        <source>The help file could not be opened.
%1</source>
        <translation>Die Hilfedatei konnte nicht geöffnet werden.
%1</translation>
    </message>
    <message>
        <source>No program on this computer could show the help page. The help pages are in the folder:
%1

Open %2 there with a web browser.</source>
        <translation>Kein Programm auf diesem Computer konnte die Hilfeseite anzeigen. Die Hilfeseiten liegen im Ordner:
%1

Öffnen Sie dort %2 mit einem Webbrowser.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>Opening the help page %1 in the web browser...</source>
        <translation>Die Hilfeseite %1 wird im Webbrowser geöffnet...</translation>
    </message>
</context>
<context>
    <name>BrelvantaMainWindow</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Measurements data will be deleted.
Are you sure you want to continue?</source>
        <translation>Die Messdaten werden gelöscht.
Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>Alle Elemente gelöscht.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid folder name. A folder name must not be empty, &quot;.&quot; or &quot;..&quot;, and must not contain &quot;/&quot;.</source>
        <translation>„%1“ ist kein gültiger Ordnername. Ein Ordnername darf nicht leer, „.“ oder „..“ sein und darf kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>&apos; already exists. Choose a different folder name</source>
        <translation>&apos; ist bereits vorhanden. Wählen Sie einen anderen Ordnernamen</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>Der Ordner konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be removed.</source>
        <translation>Der Ordner &apos;%1&apos; kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Could not remove the specified folder!</source>
        <translation>Der angegebene Ordner konnte nicht entfernt werden!</translation>
    </message>
    <message>
        <source>About Brelvanta</source>
        <translation>Über Brelvanta</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>This software is licensed for use with the microscopes and cameras it is supplied with. You may install it on the computers that operate them.

The software is provided as is, without warranty of any kind. Measured values depend on the calibration chosen by the user.

By choosing &quot;I Agree&quot; you accept these terms.</source>
        <translation>Diese Software wird zur Verwendung mit den Mikroskopen und Kameras lizenziert, mit denen sie geliefert wird. Sie dürfen sie auf den Computern installieren, die diese Geräte betreiben.

Die Software wird ohne Mängelgewähr und ohne jegliche Garantie bereitgestellt. Messwerte hängen von der vom Benutzer gewählten Kalibrierung ab.

Mit „Ich stimme zu“ akzeptieren Sie diese Bedingungen.</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Ich stimme zu</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: Uncalibrated</source>
        <translation>Kalibrierte Pixelgröße: unkalibriert</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Kalibrierte Pixelgröße: </translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergrößerung: </translation>
    </message>
    <message>
        <source>Predefined 300x</source>
        <translation>Vordefiniert 300x</translation>
    </message>
    <message>
        <source>Predefined 200x</source>
        <translation>Vordefiniert 200x</translation>
    </message>
    <message>
        <source>Predefined 100x</source>
        <translation>Vordefiniert 100x</translation>
    </message>
    <message>
        <source>Predefined 50x</source>
        <translation>Vordefiniert 50x</translation>
    </message>
    <message>
        <source>Predefined 30x</source>
        <translation>Vordefiniert 30x</translation>
    </message>
    <message>
        <source>Predefined 20x</source>
        <translation>Vordefiniert 20x</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>Die Standardkalibrierung von 1 mm wird angepasst um 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> für die aktuelle Kalibrierung.</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Aktuelle Vergrößerung:</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Enter magnification</source>
        <translation>Vergrößerung eingeben</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>Eine Vergrößerung mit diesem Namen existiert bereits, wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>Zeichnen Sie eine Linie und geben Sie die tatsächliche Entfernung zum Kalibrieren ein.</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>Wählen Sie ein Element mit der linken Maustaste aus.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>The lens correction could not be switched on.</source>
        <translation>Die Objektivkorrektur konnte nicht eingeschaltet werden.</translation>
    </message>
    <message>
        <source>No Magnification</source>
        <translation>Keine Vergrößerung</translation>
    </message>
    <message>
        <source>The image is not calibrated.</source>
        <translation>Das Bild ist nicht kalibriert.</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>Vergrößerung: nicht gewählt</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.
Changes made in this session will not be kept.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden.
Änderungen dieser Sitzung bleiben nicht erhalten.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.
The window, folders, font and magnifications of this session will not be kept.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.
Fenster, Ordner, Schrift und Vergrößerungen dieser Sitzung bleiben nicht erhalten.</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Gerätename: </translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitaler Zoom</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anweisungen</translation>
    </message>
    <message>
        <source>Exit Brelvanta</source>
        <translation>Brelvanta beenden</translation>
    </message>
    <message>
        <source>Unsaved Measurements data will be erased.
Are you sure you want to close?</source>
        <translation>Nicht gespeicherte Messdaten werden gelöscht.
Möchten Sie wirklich schließen?</translation>
    </message>
    <message>
        <source>Unsaved Measurements will be erased.
Are you sure you want to continue?</source>
        <translation>Nicht gespeicherte Messungen werden gelöscht.
Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Digitaler Zoom: </translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>Verschieben Sie das Bild mit der linken Maustaste.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a picture nor a document the program opens.</source>
        <translation>„%1“ ist weder ein Bild noch ein Dokument, das das Programm öffnet.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>Format: </translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Es gibt kein Livebild zum Aufnehmen!</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Kopie speichern unter</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>&apos; already exist in the current directory. Do you want to overwrite it?</source>
        <translation>&apos; ist im aktuellen Verzeichnis bereits vorhanden. Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>There is no freezed image.
This function requires live image to be freezed first</source>
        <translation>Es gibt kein eingefrorenes Bild.
Für diese Funktion muss das Livebild zuerst eingefroren werden</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Gerät: </translation>
    </message>
    <message>
        <source>, 
Image resolution: </source>
        <translation>, 
Bildauflösung: </translation>
    </message>
    <message>
        <source>The image comparison window is not available yet.</source>
        <translation>Das Fenster für den Bildvergleich ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>The overlay window is not available yet.</source>
        <translation>Das Überlagerungsfenster ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>The live comparison window is not available yet.</source>
        <translation>Das Fenster für den Live-Vergleich ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>The DXF window is not available yet.</source>
        <translation>Das DXF-Fenster ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Intervallanzeige</translation>
    </message>
    <message>
        <source>DXF Edit and Overlay</source>
        <translation>DXF-Bearbeitung und -Überlagerung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>Das geladene Bild muss dieselbe Größe wie das Livebild haben </translation>
    </message>
    <message>
        <source>Loaded data files </source>
        <translation>Datendateien geladen </translation>
    </message>
    <message>
        <source>Loading data files... </source>
        <translation>Datendateien werden geladen... </translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>Zählen Sie Objekte, indem Sie sie anklicken.</translation>
    </message>
    <message>
        <source>Audio Note</source>
        <translation>Audionotiz</translation>
    </message>
    <message>
        <source>The audio note could not be recorded.

%1</source>
        <translation>Die Audionotiz konnte nicht aufgenommen werden.

%1</translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in Brelvanta
Save the image using the BRELVANTA Software and then put it into report</source>
        <translation>Das Bild kann keinem Bericht hinzugefügt werden, weil es nicht in Brelvanta gespeichert wurde
Speichern Sie das Bild mit der BRELVANTA-Software und fügen Sie es dann dem Bericht hinzu</translation>
    </message>
    <message>
        <source>Open Overlay File</source>
        <translation>Überlagerungsdatei öffnen</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Das Bild konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Measurement Table</source>
        <translation>Messtabelle</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>Verzeichnungskorrektur</translation>
    </message>
    <message>
        <source>Distortion correction needs a camera head: the correction is made for the lens the head reports, at its lowest magnification.

Connect the camera head and try again.</source>
        <translation>Die Verzeichnungskorrektur braucht einen Kamerakopf: Die Korrektur gilt für das Objektiv, das der Kopf meldet, bei seiner kleinsten Vergrößerung.

Schließen Sie den Kamerakopf an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>Kameraeigenschaften</translation>
    </message>
    <message>
        <source>Camera Properties: exposure and white balance of the capillaroscope camera</source>
        <translation>Kameraeigenschaften: Belichtung und Weißabgleich der Kapillarmikroskop-Kamera</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: only picture files open here, not folders.</source>
        <translation>„%1“ kann nicht geöffnet werden: Hier öffnen sich nur Bilddateien, keine Ordner.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: only pictures open here (JPEG, PNG, BMP and TIFF files).</source>
        <translation>„%1“ kann nicht geöffnet werden: Hier öffnen sich nur Bilder (JPEG-, PNG-, BMP- und TIFF-Dateien).</translation>
    </message>
    <message>
        <source>This picture holds more measurements than the table can show.
The first %1 rows are shown; %2 rows were left out.</source>
        <translation>Dieses Bild enthält mehr Messungen, als die Tabelle anzeigen kann.
Die ersten %1 Zeilen werden angezeigt; %2 Zeilen wurden ausgelassen.</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a length unit</source>
        <translation>„%1“ ist keine Längeneinheit</translation>
    </message>
    <message>
        <source>not above zero</source>
        <translation>nicht größer als null</translation>
    </message>
    <message>
        <source>outside the accepted range from %1 to %2</source>
        <translation>außerhalb des zulässigen Bereichs von %1 bis %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 %3 (%4)</source>
        <translation>„%1“: %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Vergrößerungen</translation>
    </message>
    <message>
        <source>The settings file holds calibrations that cannot be used. These magnifications are uncalibrated until they are calibrated again:

%1</source>
        <translation>Die Einstellungsdatei enthält Kalibrierungen, die nicht verwendet werden können. Diese Vergrößerungen sind unkalibriert, bis sie erneut kalibriert werden:

%1</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Nicht kalibriert</translation>
    </message>
    <message>
        <source>The program restarts in the new language...</source>
        <translation>Das Programm startet in der neuen Sprache neu...</translation>
    </message>
    <message>
        <source>No copy of the file as it was could be kept: %1</source>
        <translation>Es konnte keine Kopie der Datei, wie sie war, aufbewahrt werden: %1</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1</source>
        <translation>Die Datei, wie sie war, ist als %1 aufbewahrt</translation>
    </message>
    <message>
        <source>The settings file %1 held damaged values; these settings are back at their defaults:</source>
        <translation>Die Einstellungsdatei %1 enthielt beschädigte Werte; diese Einstellungen haben wieder ihre Standardwerte:</translation>
    </message>
    <message>
        <source>Damaged Settings</source>
        <translation>Beschädigte Einstellungen</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF)</source>
        <translation>Bilder (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF)</translation>
    </message>
    <message>
        <source>DXF Drawing (*.dxf *.DXF)</source>
        <translation>DXF-Zeichnung (*.dxf *.DXF)</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>Bilder (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Bilder (*.jpg *.jpeg *.JPEG *.JPG);;Bilder (*.bmp *.BMP);;Bilder (*.tif *.tiff *.TIF *.TIFF);;Bilder (*.png *.PNG)</translation>
    </message>
    <message>
        <source>Please wait while the calibration is in progress..</source>
        <translation>Bitte warten, die Kalibrierung läuft..</translation>
    </message>
    <message>
        <source>The lens correction maps could not be saved to %1: %2

The live picture is corrected from the maps in memory for now; switching the correction on again makes and saves them anew.</source>
        <translation>Die Karten der Objektivkorrektur konnten nicht in %1 gespeichert werden: %2

Das Livebild wird vorerst mit den Karten im Speicher korrigiert; wird die Korrektur erneut eingeschaltet, werden sie neu erstellt und gespeichert.</translation>
    </message>
    <message>
        <source>The magnifications could not be saved in %1.
They are kept until the program ends, and saved again then.</source>
        <translation>Die Vergrößerungen konnten nicht in %1 gespeichert werden.
Sie bleiben bis zum Programmende erhalten und werden dann erneut gespeichert.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created in %2: %3</source>
        <translation>Der Ordner „%1“ konnte in %2 nicht erstellt werden: %3</translation>
    </message>
    <message>
        <source>a file of that name exists already.</source>
        <translation>eine Datei mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder &apos;%1&apos; and all its contents?

It holds %2 file(s) and %3 folder(s).</source>
        <translation>Möchten Sie den Ordner &apos;%1&apos; und seinen gesamten Inhalt wirklich entfernen?

Er enthält %2 Datei(en) und %3 Ordner.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>The damaged values could not be taken out of the file: %1</source>
        <translation>Die beschädigten Werte konnten nicht aus der Datei entfernt werden: %1</translation>
    </message>
    <message>
        <source>Measurements Saved</source>
        <translation>Messungen gespeichert</translation>
    </message>
    <message>
        <source>The system ended the program while measurements were not saved.
They were saved with the picture as
%1</source>
        <translation>Das System hat das Programm beendet, während Messungen nicht gespeichert waren.
Sie wurden mit dem Bild gespeichert als
%1</translation>
    </message>
    <message>
        <source>Measurements Not Saved</source>
        <translation>Messungen nicht gespeichert</translation>
    </message>
    <message>
        <source>The system ended the program while measurements were not saved.
They could not be saved:
%1</source>
        <translation>Das System hat das Programm beendet, während Messungen nicht gespeichert waren.
Sie konnten nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>A copy is still running:
%1

Stop it and close? Nothing of the unfinished copy is kept. Cancel lets it finish.</source>
        <translation>Eine Kopie läuft noch:
%1

Sie beenden und schließen? Von der unfertigen Kopie wird nichts behalten. Abbrechen lässt sie zu Ende laufen.</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>A copy is still running:
%1

Stop it and restart in the new language? Nothing of the unfinished copy is kept. Cancel lets it finish and keeps the language.</source>
        <translation>Eine Kopie läuft noch:
%1

Sie beenden und in der neuen Sprache neu starten? Von der unfertigen Kopie wird nichts behalten. Abbrechen lässt sie zu Ende laufen und behält die Sprache.</translation>
    </message>
    <message>
        <source>The report&apos;s ID, name and notes are not kept when the program restarts in the new language.
Restart now? Cancel keeps the report and the language.</source>
        <translation>ID, Name und Notizen des Berichts bleiben nicht erhalten, wenn das Programm in der neuen Sprache neu startet.
Jetzt neu starten? Abbrechen behält den Bericht und die Sprache.</translation>
    </message>
    <message>
        <source>The picture folder %1 is not there: the drive or network share that holds it may not be connected. Choose a folder in the folder tree.</source>
        <translation>Der Bilderordner %1 ist nicht vorhanden: Das Laufwerk oder die Netzwerkfreigabe, auf der er liegt, ist vielleicht nicht verbunden. Wählen Sie einen Ordner im Ordnerbaum.</translation>
    </message>
    <message>
        <source>No picture folder is chosen. Choose one in the folder tree.</source>
        <translation>Es ist kein Bilderordner gewählt. Wählen Sie einen im Ordnerbaum.</translation>
    </message>
    <message>
        <source>Picture Folder</source>
        <translation>Bilderordner</translation>
    </message>
    <message>
        <source>The picture folder %1 is not there: the drive or network share that holds it may not be connected.

It stays the picture folder, and is opened at the next start when it is there. Until a folder is chosen in the folder tree, no picture, video or audio note is saved.</source>
        <translation>Der Bilderordner %1 ist nicht vorhanden: Das Laufwerk oder die Netzwerkfreigabe, auf der er liegt, ist vielleicht nicht verbunden.

Er bleibt der Bilderordner und wird beim nächsten Start geöffnet, wenn er da ist. Bis ein Ordner im Ordnerbaum gewählt ist, wird kein Bild, kein Video und keine Audionotiz gespeichert.</translation>
    </message>
    <message>
        <source>The overlay window&apos;s picture</source>
        <translation>Das Bild des Überlagerungsfensters</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.</source>
        <translation>Die Einstellungsdatei %1 war beschädigt.</translation>
    </message>
    <message>
        <source>These damaged lines named no setting and were taken out: %1</source>
        <translation>Diese beschädigten Zeilen nannten keine Einstellung und wurden entfernt: %1</translation>
    </message>
    <message>
        <source>These damaged lines were mended, nothing in them is lost: %1</source>
        <translation>Diese beschädigten Zeilen wurden repariert, nichts darin geht verloren: %1</translation>
    </message>
    <message>
        <source>A file is still being written:
%1

Stop it and close? It is not written, and a file of that name keeps what it had. Cancel lets it finish.</source>
        <translation>Eine Datei wird noch geschrieben:
%1

Sie beenden und schließen? Sie wird nicht geschrieben, und eine Datei dieses Namens behält ihren Inhalt. Abbrechen lässt sie zu Ende schreiben.</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1:
%2</source>
        <translation>Die PDF-Datei konnte nicht nach %1 geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>The measurements are still being saved in
%1

This goes on once the file is in place. Cancel goes back to the window while the save goes on.</source>
        <translation>Die Messungen werden noch gespeichert in
%1

Es geht weiter, sobald die Datei vollständig abgelegt ist. Abbrechen kehrt zum Fenster zurück, während das Speichern weiterläuft.</translation>
    </message>
    <message>
        <source>A file is still being written:
%1

Stop it and restart in the new language? It is not written, and a file of that name keeps what it had. Cancel lets it finish and keeps the language.</source>
        <translation>Eine Datei wird noch geschrieben:
%1

Sie beenden und in der neuen Sprache neu starten? Sie wird nicht geschrieben, und eine Datei dieses Namens behält ihren Inhalt. Abbrechen lässt sie zu Ende schreiben und behält die Sprache.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2
The program goes on without the settings it holds, and writes nothing over it until it ends.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht gelesen werden: %2
Das Programm läuft ohne die darin gespeicherten Einstellungen weiter und schreibt bis zu seinem Ende nichts darüber.</translation>
    </message>
    <message>
        <source>A change of the settings file %1 was made without waiting for its lock: %2
A change another running copy of the program makes at the same time may be lost. Further changes do not wait for it.</source>
        <translation>Eine Änderung der Einstellungsdatei %1 wurde vorgenommen, ohne auf ihre Sperre zu warten: %2
Eine Änderung, die eine andere laufende Instanz des Programms gleichzeitig vornimmt, kann verloren gehen. Weitere Änderungen warten nicht darauf.</translation>
    </message>
    <message>
        <source>More settings files not named here: %1. The log names them.</source>
        <translation>Weitere hier nicht genannte Einstellungsdateien: %1. Das Protokoll nennt sie.</translation>
    </message>
    <message>
        <source>Settings Files</source>
        <translation>Einstellungsdateien</translation>
    </message>
    <message>
        <source>The copy ended before you answered, and is kept whole. Close again to exit.</source>
        <translation>Die Kopie wurde beendet, bevor Sie geantwortet haben, und bleibt vollständig erhalten. Schließen Sie erneut, um das Programm zu beenden.</translation>
    </message>
</context>
<context>
    <name>BrelvantaMeasurementsHandler</name>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Sie müssen eine Entfernung größer als null eingeben.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>Export fehlgeschlagen!</translation>
    </message>
    <message>
        <source>No Measurements to Export!</source>
        <translation>Keine Messungen zum Exportieren!</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Excel exportieren als</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Excel-Datei (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>Exportfehler!</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>Export der Excel-Tabelle fehlgeschlagen! Wahrscheinlich ist Excel nicht installiert!
 Möchten Sie als CSV exportieren?</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>Export der CSV-Tabelle fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>Vergrößerung: 	 Keine Vergrößerung</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>Vergrößerung: 	</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>Titel: 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>Auflösung: 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>Gerät: 	</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet!</source>
        <translation>Export der Excel-Tabelle fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>BrelvantaMeasurementsSegment</name>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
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
        <translation>Zoll</translation>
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
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Umfang</translation>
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
        <translation>Stk.</translation>
    </message>
</context>
<context>
    <name>BrelvantaMessageBox</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>BrelvantaPicturesLoader</name>
    <message>
        <source>at %1 × %2 pixels it is too large for a thumbnail.</source>
        <translation>mit %1 × %2 Pixeln ist es zu groß für eine Miniatur.</translation>
    </message>
</context>
<context>
    <name>BrelvantaRectangleOverlay</name>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
</context>
<context>
    <name>BrelvantaRulerOverlay</name>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
</context>
<context>
    <name>BrelvantaSceneHandler</name>
    <message>
        <source>Image Saved!</source>
        <translation>Bild gespeichert!</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>BrelvantaSettings</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>BRELVANTA Preferences</source>
        <translation>BRELVANTA-Einstellungen</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Latest First</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Sort Icons</source>
        <translation>Symbole sortieren</translation>
    </message>
    <message>
        <source>Hide Delete Messages</source>
        <translation>Löschmeldungen ausblenden</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Change Font and Color</source>
        <translation>Schrift und Farbe ändern</translation>
    </message>
    <message>
        <source>1:Lowest Scale to 3:Highest Scale</source>
        <translation>1: kleinste Skala bis 3: größte Skala</translation>
    </message>
    <message>
        <source>Crosshair scale</source>
        <translation>Skala des Fadenkreuzes</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Auto Snap for measurements</source>
        <translation>Automatisches Einrasten bei Messungen</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Ein-/Ausblenden</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>Ändern:</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>Zählkategorien</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Messeinstellungen</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>Farbe der Überlagerungsmuster:</translation>
    </message>
    <message>
        <source>Color of Measurement Lines and Drawings</source>
        <translation>Farbe der Messlinien und Zeichnungen</translation>
    </message>
    <message>
        <source>Color and Font of Measurement Text</source>
        <translation>Farbe und Schrift des Messtextes</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Video Recording Time Limit</source>
        <translation>Zeitlimit der Videoaufnahme</translation>
    </message>
    <message>
        <source>Video and Image Settings</source>
        <translation>Video- und Bildeinstellungen</translation>
    </message>
    <message>
        <source>Image name prefix</source>
        <translation>Präfix des Bildnamens</translation>
    </message>
    <message>
        <source>Change image format</source>
        <translation>Bildformat ändern</translation>
    </message>
    <message>
        <source>Save Auto Focus Stacking Images</source>
        <translation>Bilder der automatischen Fokusstapelung speichern</translation>
    </message>
    <message>
        <source>Ultra, 22 Images (Slow)</source>
        <translation>Ultra, 22 Bilder (langsam)</translation>
    </message>
    <message>
        <source>High, 16 Images</source>
        <translation>Hoch, 16 Bilder</translation>
    </message>
    <message>
        <source>Medium, 10 Images</source>
        <translation>Mittel, 10 Bilder</translation>
    </message>
    <message>
        <source>Low, 6 Images (Fast)</source>
        <translation>Niedrig, 6 Bilder (schnell)</translation>
    </message>
    <message>
        <source>High: More images are captured within specified depth of field.Processing time is high.</source>
        <translation>Hoch: Innerhalb der angegebenen Schärfentiefe werden mehr Bilder aufgenommen. Die Verarbeitung dauert lange.</translation>
    </message>
    <message>
        <source>Low:Less images are captured with specified depth of field. Processing time is shorter.</source>
        <translation>Niedrig: Innerhalb der angegebenen Schärfentiefe werden weniger Bilder aufgenommen. Die Verarbeitung ist kürzer.</translation>
    </message>
    <message>
        <source>Focus Stack Settings</source>
        <translation>Einstellungen der Fokusstapelung</translation>
    </message>
    <message>
        <source>Automated Focus Stacking Levels</source>
        <translation>Stufen der automatischen Fokusstapelung</translation>
    </message>
    <message>
        <source>Enable Password</source>
        <translation>Passwort aktivieren</translation>
    </message>
    <message>
        <source>Enable password for camera controls</source>
        <translation>Passwort für die Kamerasteuerung aktivieren</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Passworteinstellungen</translation>
    </message>
    <message>
        <source>Camera Controls Password</source>
        <translation>Passwort der Kamerasteuerung</translation>
    </message>
    <message>
        <source>Change Camera Controls Password</source>
        <translation>Passwort der Kamerasteuerung ändern</translation>
    </message>
    <message>
        <source>~%1MB Size</source>
        <translation>~%1 MB groß</translation>
    </message>
    <message>
        <source>~%1GB Size</source>
        <translation>~%1 GB groß</translation>
    </message>
    <message>
        <source>The preferences could not be saved in %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>Die Passwörter stimmen nicht überein! Bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Passwords doesn&apos;t match!</source>
        <translation>Die Passwörter stimmen nicht überein!</translation>
    </message>
</context>
<context>
    <name>BrelvantaVideoWrite</name>
    <message>
        <source>the video encoder cannot write this file</source>
        <translation>der Video-Encoder kann diese Datei nicht schreiben</translation>
    </message>
    <message>
        <source>the file cannot grow</source>
        <translation>die Datei kann nicht weiter wachsen</translation>
    </message>
    <message>
        <source>%1 (%2 MB free on the disk; the next frames and the file&apos;s index need %3 MB)</source>
        <translation>%1 (%2 MB frei auf dem Datenträger; die nächsten Bilder und der Index der Datei brauchen %3 MB)</translation>
    </message>
    <message>
        <source>no frame came from the camera</source>
        <translation>von der Kamera kam kein Bild</translation>
    </message>
    <message>
        <source>the file holds %1 of %2 frames</source>
        <translation>die Datei enthält %1 von %2 Bildern</translation>
    </message>
    <message>
        <source>the video encoder takes frames of at most %1 × %1 pixels; the camera&apos;s are %2 × %3</source>
        <translation>der Video-Encoder nimmt Bilder von höchstens %1 × %1 Pixeln an; die der Kamera haben %2 × %3</translation>
    </message>
</context>
<context>
    <name>CameraCaptureBox</name>
    <message>
        <source>Play/Pause [Space]</source>
        <translation>Wiedergabe/Pause [Leertaste]</translation>
    </message>
    <message>
        <source>Save as Copy [Ctrl+A]</source>
        <translation>Als Kopie speichern [Ctrl+A]</translation>
    </message>
    <message>
        <source>Save Image [F10]</source>
        <translation>Bild speichern [F10]</translation>
    </message>
    <message>
        <source>Capture Image [F11]</source>
        <translation>Bild aufnehmen [F11]</translation>
    </message>
    <message>
        <source>Record Audio [F1]</source>
        <translation>Audio aufnehmen [F1]</translation>
    </message>
    <message>
        <source>Capture Video [F9]</source>
        <translation>Video aufnehmen [F9]</translation>
    </message>
    <message>
        <source>Stop Recording [F1]</source>
        <translation>Aufnahme beenden [F1]</translation>
    </message>
</context>
<context>
    <name>CameraControl</name>
    <message>
        <source>Camera Control</source>
        <translation>Kamerasteuerung</translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation>Kameraeinrichtung</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Working Distance</source>
        <translation>Arbeitsabstand</translation>
    </message>
    <message>
        <source>DefaultValue is 230mm. Check Help for more information!</source>
        <translation>Der Standardwert ist 230 mm. Weitere Informationen in der Hilfe!</translation>
    </message>
    <message>
        <source>Lens Distortion Correction</source>
        <translation>Verzeichnungskorrektur</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Default Screen Size is 24 Inch. Check Help for more information!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Standard-Bildschirmgröße ist 24 Zoll. Weitere Informationen in der Hilfe!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Macro Lens</source>
        <translation>Makrolinse</translation>
    </message>
    <message>
        <source>Change Lens</source>
        <translation>Linse wechseln</translation>
    </message>
    <message>
        <source>No Lens</source>
        <translation>Keine Linse</translation>
    </message>
    <message>
        <source>+1 Lens</source>
        <translation>+1-Linse</translation>
    </message>
    <message>
        <source>+2 Lens</source>
        <translation>+2-Linse</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>+3-Linse</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>+5-Linse</translation>
    </message>
    <message>
        <source>Select Camera</source>
        <translation>Kamera wählen</translation>
    </message>
    <message>
        <source>No Brelvanta Camera Detected!!</source>
        <translation>Keine Brelvanta-Kamera erkannt!!</translation>
    </message>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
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
        <translation>Verzeichnungskorrektur ein/aus</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Optics</source>
        <translation>Optik</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>Autofokus ein/aus</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Decrease Zoom</source>
        <translation>Zoom verringern</translation>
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
        <translation>Zoom erhöhen</translation>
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
        <translation>Blende</translation>
    </message>
    <message>
        <source>Decrease Iris</source>
        <translation>Blende verringern</translation>
    </message>
    <message>
        <source>Increase Iris</source>
        <translation>Blende erhöhen</translation>
    </message>
    <message>
        <source>Increase Focus</source>
        <translation>Fokus erhöhen</translation>
    </message>
    <message>
        <source>Decrease Focus</source>
        <translation>Fokus verringern</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Kalt</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>One Push</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Auto Brightness</source>
        <translation>Auto-Helligkeit</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Brightness</source>
        <translation>Auto-Helligkeit ein/aus</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Bel.</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>Belichtung verringern</translation>
    </message>
    <message>
        <source>Increase Exposure</source>
        <translation>Belichtung erhöhen</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Verschluss</translation>
    </message>
    <message>
        <source>Decrease Shutter</source>
        <translation>Verschluss verringern</translation>
    </message>
    <message>
        <source>Increase Shutter</source>
        <translation>Verschluss erhöhen</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Decrease Gain</source>
        <translation>Verstärkung verringern</translation>
    </message>
    <message>
        <source>Increase Gain</source>
        <translation>Verstärkung erhöhen</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Voreinstellung 2</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Voreinstellung 5</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Voreinstellung 4</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Voreinstellung 3</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Voreinstellung 1</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 2 for Focus Stacking</source>
        <translation>Voreinstellung 2 für Fokus-Stacking ein/aus</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 1 for Focus Stacking</source>
        <translation>Voreinstellung 1 für Fokus-Stacking ein/aus</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 3 for Focus Stacking</source>
        <translation>Voreinstellung 3 für Fokus-Stacking ein/aus</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 4 for Focus Stacking</source>
        <translation>Voreinstellung 4 für Fokus-Stacking ein/aus</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 5 for Focus Stacking</source>
        <translation>Voreinstellung 5 für Fokus-Stacking ein/aus</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Voreinstellung speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Hide Camera Controls</source>
        <translation>Kamerasteuerung ausblenden</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Kamera trennen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>+5 Lens</source>
        <translation>+5-Linse</translation>
    </message>
    <message>
        <source>+10 Lens</source>
        <translation>+10-Linse</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>+3-Linse</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Die Voreinstellung konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>CameraControlsLock</name>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>Die Passwörter stimmen nicht überein! Bitte erneut versuchen!</translation>
    </message>
</context>
<context>
    <name>CameraControlsPassword</name>
    <message>
        <source>Camera Controls Login</source>
        <translation>Anmeldung Kamerasteuerung</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>BRELVANTA Camera Controls Login</source>
        <translation>BRELVANTA Anmeldung Kamerasteuerung</translation>
    </message>
    <message>
        <source>Type Password:</source>
        <translation>Passwort eingeben:</translation>
    </message>
    <message>
        <source>Wrong Password! If you forgot your password, contact Brelvanta!</source>
        <translation>Falsches Passwort! Wenn Sie Ihr Passwort vergessen haben, wenden Sie sich an Brelvanta!</translation>
    </message>
    <message>
        <source>Password should not contain empty space!</source>
        <translation>Das Passwort darf keine Leerzeichen enthalten!</translation>
    </message>
    <message>
        <source>Password should not be empty!</source>
        <translation>Das Passwort darf nicht leer sein!</translation>
    </message>
    <message>
        <source>The password could not be saved.</source>
        <translation>Das Passwort konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The stored password is missing or damaged. Type the master password:</source>
        <translation>Das gespeicherte Passwort fehlt oder ist beschädigt. Geben Sie das Master-Passwort ein:</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustment</name>
    <message>
        <source>Adjust Image</source>
        <translation>Bild anpassen</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustmentVideo</name>
    <message>
        <source>Video Adjustment</source>
        <translation>Videoanpassung</translation>
    </message>
</context>
<context>
    <name>ControlPassword</name>
    <message>
        <source>Camera Controls Password</source>
        <translation>Passwort Kamerasteuerung</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Set Camera Controls Password:</source>
        <translation>Passwort für die Kamerasteuerung festlegen:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CountingForm</name>
    <message>
        <source>Counting</source>
        <translation>Zählung</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>Schrift und Farbe</translation>
    </message>
</context>
<context>
    <name>DXFImage</name>
    <message>
        <source>Read Error!</source>
        <translation>Lesefehler!</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>Die aktuelle Datei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>The graticule picture could not be saved:</source>
        <translation>Das Strichplattenbild konnte nicht gespeichert werden:</translation>
    </message>
</context>
<context>
    <name>DXFScene</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Show/Hide Text</source>
        <translation>Text ein-/ausblenden</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>Schrift und Farbe</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Text ändern</translation>
    </message>
    <message>
        <source>Rescale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Scale Value</source>
        <translation>Skalierungsfaktor</translation>
    </message>
    <message>
        <source>Drawing Thickness</source>
        <translation>Linienstärke der Zeichnung</translation>
    </message>
    <message>
        <source>Thickness Value</source>
        <translation>Stärkewert</translation>
    </message>
</context>
<context>
    <name>DXFThresh</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>DXF Thresholding</source>
        <translation>DXF-Schwellenwerte</translation>
    </message>
    <message>
        <source>Auto Thresholding</source>
        <translation>Automatische Schwellenwerte</translation>
    </message>
    <message>
        <source>Manual Thresholding</source>
        <translation>Manuelle Schwellenwerte</translation>
    </message>
    <message>
        <source>Filter Strength</source>
        <translation>Filterstärke</translation>
    </message>
    <message>
        <source>Lower Threshold Pixel Value</source>
        <translation>Unterer Schwellenwert (Pixelwert)</translation>
    </message>
    <message>
        <source>Higher Threshold Pixel Value</source>
        <translation>Oberer Schwellenwert (Pixelwert)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>DeviceAudioSource</name>
    <message>
        <source>The audio input &quot;%1&quot; could not be started.</source>
        <translation>Der Audioeingang „%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The audio input &quot;%1&quot; stopped delivering sound.</source>
        <translation>Der Audioeingang „%1“ liefert keinen Ton mehr.</translation>
    </message>
</context>
<context>
    <name>DeviceResolutionDialog</name>
    <message>
        <source>Device Resolution</source>
        <translation>Geräteauflösung</translation>
    </message>
    <message>
        <source>Ultra HD resolution (3840 x 2160) at 25 FPS</source>
        <translation>Ultra-HD-Auflösung (3840 x 2160) mit 25 FPS</translation>
    </message>
    <message>
        <source>Full HD resolution (1920 x 1080) at 60 FPS</source>
        <translation>Full-HD-Auflösung (1920 x 1080) mit 60 FPS</translation>
    </message>
    <message>
        <source>HD resolution (1280 x 720) at 60 FPS</source>
        <translation>HD-Auflösung (1280 x 720) mit 60 FPS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Annotation text</source>
        <translation>Anmerkungstext</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Anmerkungstext eingeben: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DxfDrawingWriter</name>
    <message>
        <source>its entities %1;</source>
        <translation>ihre Objekte %1;</translation>
    </message>
    <message>
        <source>its layers, units, version and other settings. The drawing is saved as this window shows it.</source>
        <translation>ihre Ebenen, Einheiten, Version und weiteren Einstellungen. Die Zeichnung wird so gespeichert, wie dieses Fenster sie zeigt.</translation>
    </message>
    <message>
        <source>%1 was changed, moved or removed since it was opened.</source>
        <translation>%1 wurde seit dem Öffnen geändert, verschoben oder entfernt.</translation>
    </message>
    <message>
        <source>The save can write neither in their own bytes nor as the window shows them these entities of %1:</source>
        <translation>Das Speichern kann diese Objekte von %1 weder in ihren eigenen Bytes noch so, wie das Fenster sie zeigt, schreiben:</translation>
    </message>
    <message>
        <source>The save cannot copy %1 as it was opened, so it cannot keep what the window does not show:</source>
        <translation>Das Speichern kann %1 nicht so kopieren, wie es geöffnet wurde, und kann daher nicht behalten, was das Fenster nicht zeigt:</translation>
    </message>
    <message>
        <source>The ENTITIES section of %1 has no end (ENDSEC).</source>
        <translation>Der Abschnitt ENTITIES von %1 hat kein Ende (ENDSEC).</translation>
    </message>
    <message>
        <source>%1 holds no ENTITIES section to save into.</source>
        <translation>%1 enthält keinen Abschnitt ENTITIES, in den gespeichert werden kann.</translation>
    </message>
    <message>
        <source>%1 is larger than 2 GiB, more than a save over it can copy.</source>
        <translation>%1 ist größer als 2 GiB, mehr als ein Speichern darüber kopieren kann.</translation>
    </message>
    <message>
        <source>The save cannot write the edits of these entities of %1 in their own bytes (a plane turned away from the drawing&apos;s, or a point it cannot read), so it writes them anew as the window shows them, without their linetype, lineweight and extended data:</source>
        <translation>Das Speichern kann die Änderungen dieser Objekte von %1 nicht in ihren eigenen Bytes schreiben (eine gegen die Zeichnung geneigte Ebene oder ein unlesbarer Punkt); es schreibt sie daher neu, wie das Fenster sie zeigt, ohne ihren Linientyp, ihre Linienstärke und ihre erweiterten Daten:</translation>
    </message>
</context>
<context>
    <name>DxfImport</name>
    <message>
        <source>The file could not be opened.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file is not a DXF drawing in text form.</source>
        <translation>Die Datei ist keine DXF-Zeichnung in Textform.</translation>
    </message>
    <message>
        <source>The file ends before the end of the drawing; it may have been cut short.</source>
        <translation>Die Datei endet vor dem Ende der Zeichnung; sie wurde möglicherweise abgeschnitten.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n entities beyond the limit of one drawing were skipped.</source>
        <translation>
            <numerusform>%n Element über der Grenze einer Zeichnung wurde übersprungen.</numerusform>
            <numerusform>%n Elemente über der Grenze einer Zeichnung wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values were cut to a size that can be drawn.</source>
        <translation>
            <numerusform>%n Wert wurde auf eine zeichenbare Größe gekürzt.</numerusform>
            <numerusform>%n Werte wurden auf eine zeichenbare Größe gekürzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entities of kinds that cannot be shown were skipped: %1.</source>
        <translation>
            <numerusform>%n Element einer Art, die nicht angezeigt werden kann, wurde übersprungen: %1.</numerusform>
            <numerusform>%n Elemente von Arten, die nicht angezeigt werden können, wurden übersprungen: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entities with values that cannot be drawn were skipped: %1.</source>
        <translation>
            <numerusform>%n Element mit Werten, die nicht gezeichnet werden können, wurde übersprungen: %1.</numerusform>
            <numerusform>%n Elemente mit Werten, die nicht gezeichnet werden können, wurden übersprungen: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block references nested deeper than %1 levels were not drawn.</source>
        <translation>
            <numerusform>%n Blockreferenz, tiefer als %1 Ebenen verschachtelt, wurde nicht gezeichnet.</numerusform>
            <numerusform>%n Blockreferenzen, tiefer als %1 Ebenen verschachtelt, wurden nicht gezeichnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 should hold a group code (a whole number) but reads &quot;%2&quot;: the file is damaged.</source>
        <translation>Zeile %1 sollte einen Gruppencode (eine ganze Zahl) enthalten, lautet aber „%2“: Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Line %1 should hold a number (group %2) but reads &quot;%3&quot;: the file is damaged.</source>
        <translation>Zeile %1 sollte eine Zahl (Gruppe %2) enthalten, lautet aber „%3“: Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Line %1 should hold a whole number (group %2) but reads &quot;%3&quot;: the file is damaged.</source>
        <translation>Zeile %1 sollte eine ganze Zahl (Gruppe %2) enthalten, lautet aber „%3“: Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Counts in the file that announce more values than follow them were read as the values that follow: %1.</source>
        <translation>Anzahlen in der Datei, die mehr Werte ankündigen, als ihnen folgen, wurden als die folgenden Werte gelesen: %1.</translation>
    </message>
    <message>
        <source>Block references left out when the drawing reached its limit (%1 entities in all, %2 of them drawn by block references): %3.</source>
        <translation>Blockreferenzen, die ausgelassen wurden, als die Zeichnung ihre Grenze erreichte (%1 Objekte insgesamt, davon %2 durch Blockreferenzen gezeichnet): %3.</translation>
    </message>
    <message>
        <source>Whole numbers beyond the largest a drawing can hold (2147483647), read as that number: %1.</source>
        <translation>Ganze Zahlen über der größten, die eine Zeichnung fassen kann (2147483647), als diese Zahl gelesen: %1.</translation>
    </message>
    <message>
        <source>Texts shown by their first %1 characters (a save keeps them whole): %2.</source>
        <translation>Texte, die mit ihren ersten %1 Zeichen gezeigt werden (beim Speichern bleiben sie ganz): %2.</translation>
    </message>
</context>
<context>
    <name>DxfWindow</name>
    <message>
        <source>Open DXF File</source>
        <translation>DXF-Datei öffnen</translation>
    </message>
    <message>
        <source>Save Overlay as DXF/PNG</source>
        <translation>Überlagerung als DXF/PNG speichern</translation>
    </message>
    <message>
        <source>Save All as PNG</source>
        <translation>Alles als PNG speichern</translation>
    </message>
    <message>
        <source>Live/Freeze</source>
        <translation>Live/Einfrieren</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Magnification Tracking</source>
        <translation>Vergrößerung nachführen</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerasteuerung</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Kalibrierte Pixelgröße: </translation>
    </message>
    <message>
        <source>Reading the drawing...</source>
        <translation>Zeichnung wird gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>Lesefehler!</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>Die aktuelle Datei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>DXF File</source>
        <translation>DXF-Datei</translation>
    </message>
    <message>
        <source>Choose DXF File</source>
        <translation>DXF-Datei wählen</translation>
    </message>
    <message>
        <source>Vector File (*.dxf)</source>
        <translation>Vektordatei (*.dxf)</translation>
    </message>
    <message>
        <source>Erase all!</source>
        <translation>Alles löschen!</translation>
    </message>
    <message>
        <source>Drawings will be erased! Are you sure you want to continue?</source>
        <translation>Die Zeichnungen werden gelöscht! Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Failed to save DXF file. DXF drawings are empty!</source>
        <translation>Die DXF-Datei konnte nicht gespeichert werden. Die DXF-Zeichnungen sind leer!</translation>
    </message>
    <message>
        <source>Save DXF File</source>
        <translation>DXF-Datei speichern</translation>
    </message>
    <message>
        <source>The file could not be saved:</source>
        <translation>Die Datei konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>Failed to save DXF file as an Image. DXF drawings are empty!</source>
        <translation>Die DXF-Datei konnte nicht als Bild gespeichert werden. Die DXF-Zeichnungen sind leer!</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>Bild gespeichert!</translation>
    </message>
    <message>
        <source>Select </source>
        <translation>Auswählen </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>Linie zeichnen</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>Kreis zeichnen</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>Polygon zeichnen</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>Ellipse zeichnen</translation>
    </message>
    <message>
        <source>Draw Annotation</source>
        <translation>Anmerkung zeichnen</translation>
    </message>
    <message>
        <source>Select a DXF file to enable drawings!</source>
        <translation>Wählen Sie eine DXF-Datei, um das Zeichnen zu ermöglichen!</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Optische Kantenerkennung</translation>
    </message>
    <message>
        <source>Move DXF Items</source>
        <translation>DXF-Elemente verschieben</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <source>DXF File(*.dxf)</source>
        <translation>DXF-Datei(*.dxf)</translation>
    </message>
    <message>
        <source>Image(*.png *.PNG)</source>
        <translation>Bild(*.png *.PNG)</translation>
    </message>
    <message>
        <source>All the unsaved drawings will be erased.
Are you sure you want to choose another DXF drawing?</source>
        <translation>Alle nicht gespeicherten Zeichnungen werden gelöscht.
Möchten Sie wirklich eine andere DXF-Zeichnung wählen?</translation>
    </message>
    <message>
        <source>Close DXF Edit and Overlay</source>
        <translation>DXF-Bearbeitung und -Überlagerung schließen</translation>
    </message>
    <message>
        <source>Unsaved drawings will be erased.
Are you sure you want to close?</source>
        <translation>Nicht gespeicherte Zeichnungen werden gelöscht.
Möchten Sie wirklich schließen?</translation>
    </message>
    <message>
        <source>Save it anyway?</source>
        <translation>Trotzdem speichern?</translation>
    </message>
    <message>
        <source>The save writes these entities of %1 as what the window shows of them, not as the file has them (a block reference as the lines it draws):</source>
        <translation>Das Speichern schreibt diese Objekte von %1 so, wie das Fenster sie zeigt, nicht so, wie die Datei sie enthält (eine Blockreferenz als die Linien, die sie zeichnet):</translation>
    </message>
</context>
<context>
    <name>FileCopier</name>
    <message>
        <source>No destination was chosen.</source>
        <translation>Es wurde kein Ziel gewählt.</translation>
    </message>
    <message>
        <source>The source and the destination are the same file.</source>
        <translation>Quelle und Ziel sind dieselbe Datei.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Das Kopieren wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The source changed while it was copied.</source>
        <translation>Die Quelle hat sich während des Kopierens geändert.</translation>
    </message>
</context>
<context>
    <name>FileErrorText</name>
    <message>
        <source>the disk is full. Free some space on it, or choose another disk, and try again.</source>
        <translation>der Datenträger ist voll. Geben Sie Speicherplatz frei oder wählen Sie einen anderen Datenträger und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>your share of the disk (quota) is used up. Free some space, or choose another disk, and try again.</source>
        <translation>Ihr Anteil am Datenträger (Kontingent) ist aufgebraucht. Geben Sie Speicherplatz frei oder wählen Sie einen anderen Datenträger und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>the disk is read-only (write-protected). Choose another disk.</source>
        <translation>der Datenträger ist schreibgeschützt. Wählen Sie einen anderen Datenträger.</translation>
    </message>
    <message>
        <source>you do not have permission to change files there. Choose another folder.</source>
        <translation>Sie haben keine Berechtigung, dort Dateien zu ändern. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>the file is too large for that disk.</source>
        <translation>die Datei ist für diesen Datenträger zu groß.</translation>
    </message>
    <message>
        <source>the name is too long for that disk.</source>
        <translation>der Name ist für diesen Datenträger zu lang.</translation>
    </message>
    <message>
        <source>the disk could not be read or written. Check that it is still connected.</source>
        <translation>der Datenträger konnte nicht gelesen oder beschrieben werden. Prüfen Sie, ob er noch angeschlossen ist.</translation>
    </message>
    <message>
        <source>the file or folder does not exist (any more).</source>
        <translation>die Datei oder der Ordner existiert nicht (mehr).</translation>
    </message>
    <message>
        <source>too many files are open. Close some programs and try again.</source>
        <translation>zu viele Dateien sind geöffnet. Schließen Sie einige Programme und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>the copy could not be written. Check that the disk is not full and can be written.</source>
        <translation>die Kopie konnte nicht geschrieben werden. Prüfen Sie, ob der Datenträger nicht voll und beschreibbar ist.</translation>
    </message>
</context>
<context>
    <name>FilePaste</name>
    <message>
        <source>its comment file could not follow it; the picture is now named %1.</source>
        <translation>seine Kommentardatei konnte ihm nicht folgen; das Bild heißt jetzt %1.</translation>
    </message>
    <message>
        <source>no free name was found for it in the folder.</source>
        <translation>im Ordner wurde kein freier Name dafür gefunden.</translation>
    </message>
    <message>
        <source>%1 could not be pasted: %2</source>
        <translation>%1 konnte nicht eingefügt werden: %2</translation>
    </message>
    <message>
        <source>%1 was copied but could not be removed from its folder.</source>
        <translation>%1 wurde kopiert, konnte aber nicht aus seinem Ordner entfernt werden.</translation>
    </message>
    <message>
        <source>a folder cannot be pasted into itself.</source>
        <translation>ein Ordner kann nicht in sich selbst eingefügt werden.</translation>
    </message>
    <message>
        <source>In %1, these are no files, folders or links and were not copied: %2</source>
        <translation>In %1 sind diese weder Dateien noch Ordner noch Verknüpfungen und wurden nicht kopiert: %2</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>The file as it was is unchanged.</source>
        <translation>Die Datei ist unverändert geblieben.</translation>
    </message>
    <message>
        <source>No part of it was left on the disk.</source>
        <translation>Davon ist nichts auf dem Datenträger zurückgeblieben.</translation>
    </message>
    <message>
        <source>the file is read-only. Save it under another name, or allow changes to it first.</source>
        <translation>die Datei ist schreibgeschützt. Speichern Sie unter einem anderen Namen oder erlauben Sie zuerst Änderungen an ihr.</translation>
    </message>
    <message>
        <source>the file could not be written whole.</source>
        <translation>die Datei konnte nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <source>the file has other names (hard links), which would keep its old content if it were replaced. Save it under another name.</source>
        <translation>die Datei hat weitere Namen (harte Verknüpfungen), die beim Ersetzen ihren alten Inhalt behalten würden. Speichern Sie sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>the file belongs to a group you are not a member of, which would lose its rights to it if it were replaced. Save it under another name.</source>
        <translation>die Datei gehört einer Gruppe, der Sie nicht angehören und die beim Ersetzen ihre Rechte daran verlieren würde. Speichern Sie sie unter einem anderen Namen.</translation>
    </message>
    <message>
        <source>another program saved a file under this name meanwhile. That file was kept as it is, and nothing of this one was left on the disk.</source>
        <translation>ein anderes Programm hat inzwischen eine Datei unter diesem Namen gespeichert. Diese Datei blieb unverändert, und von dieser ist nichts auf dem Datenträger zurückgeblieben.</translation>
    </message>
</context>
<context>
    <name>FocusStackingWidget</name>
    <message>
        <source>Focus Stacking</source>
        <translation>Fokus-Stacking</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automate Focus Stacking</source>
        <translation>Fokus-Stacking automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Manual Focus Stacking</source>
        <translation>Fokus-Stacking manuell</translation>
    </message>
    <message>
        <source>Clear all Images</source>
        <translation>Alle Bilder entfernen</translation>
    </message>
    <message>
        <source>Choose images from the folder</source>
        <translation>Bilder aus dem Ordner wählen</translation>
    </message>
    <message>
        <source>Enhanced Focus Stacking</source>
        <translation>Verbessertes Fokus-Stacking</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Can add a Maximum of 40 Images!</source>
        <translation>Es können höchstens 40 Bilder hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Color images are only allowed!</source>
        <translation>Nur Farbbilder sind zulässig!</translation>
    </message>
    <message>
        <source>Images should have same Size!</source>
        <translation>Die Bilder müssen dieselbe Größe haben!</translation>
    </message>
    <message>
        <source>Select a minimum of 2 images!!</source>
        <translation>Wählen Sie mindestens 2 Bilder!!</translation>
    </message>
    <message>
        <source>Failed to Process. Check Images!!</source>
        <translation>Verarbeitung fehlgeschlagen. Bilder prüfen!!</translation>
    </message>
    <message>
        <source>Processing....</source>
        <translation>Verarbeitung läuft....</translation>
    </message>
    <message>
        <source>Processed!!!</source>
        <translation>Verarbeitet!!!</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Bilder öffnen</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Alle Dateien (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Only the first 40 Images are stored!!</source>
        <translation>Nur die ersten 40 Bilder werden übernommen!!</translation>
    </message>
    <message>
        <source>Auto needs the camera head, and none was found. Stack pictures by hand with Manual.</source>
        <translation>Auto braucht den Kamerakopf, und es wurde keiner gefunden. Stapeln Sie Bilder von Hand mit Manuell.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stacked: %2</source>
        <translation>„%1“ kann nicht gestapelt werden: %2</translation>
    </message>
</context>
<context>
    <name>FullVersionMenu</name>
    <message>
        <source>Measurement Menu</source>
        <translation>Menü Messung</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>OverLay Menu</source>
        <translation>Menü Überlagerung</translation>
    </message>
    <message>
        <source>Annotation and Count</source>
        <translation>Anmerkung und Zählung</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Bilder vergleichen</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerasteuerung</translation>
    </message>
    <message>
        <source>Focus Stacking</source>
        <translation>Fokus-Stacking</translation>
    </message>
    <message>
        <source>Predefined Calibrations</source>
        <translation>Vordefinierte Kalibrierungen</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Bildanpassung</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>Verzeichnungskorrektur</translation>
    </message>
</context>
<context>
    <name>GaugeDialog</name>
    <message>
        <source>GaugeDialog</source>
        <translation>Messlehre</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Messlehre</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Anmerkungstext eingeben: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>The page does not exist (xdg-open, exit code 2).</source>
        <translation>Die Seite existiert nicht (xdg-open, Exit-Code 2).</translation>
    </message>
    <message>
        <source>No web browser or other program for web pages was found (xdg-open, exit code 3).</source>
        <translation>Es wurde kein Webbrowser und kein anderes Programm für Webseiten gefunden (xdg-open, Exit-Code 3).</translation>
    </message>
    <message>
        <source>The program for web pages failed (xdg-open, exit code 4).</source>
        <translation>Das Programm für Webseiten ist fehlgeschlagen (xdg-open, Exit-Code 4).</translation>
    </message>
    <message>
        <source>xdg-open ended with exit code %1.</source>
        <translation>xdg-open wurde mit dem Exit-Code %1 beendet.</translation>
    </message>
</context>
<context>
    <name>ImageCommentsWidget</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>Kommentare hier eingeben.</translation>
    </message>
</context>
<context>
    <name>ImageComparisonFrame</name>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Nicht kalibriert</translation>
    </message>
    <message>
        <source>1 pixel = %1 %2</source>
        <translation>1 Pixel = %1 %2</translation>
    </message>
</context>
<context>
    <name>ImageComparisonWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>1 Image</source>
        <translation>1 Bild</translation>
    </message>
    <message>
        <source>2 Images</source>
        <translation>2 Bilder</translation>
    </message>
    <message>
        <source>4 Images</source>
        <translation>4 Bilder</translation>
    </message>
    <message>
        <source>Overlay Images</source>
        <translation>Bilder überlagern</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Sync View</source>
        <translation>Ansichten synchronisieren</translation>
    </message>
    <message>
        <source>Panorama View</source>
        <translation>Panoramaansicht</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>An Ansicht anpassen</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Lateral displacement</source>
        <translation>Seitliche Verschiebung</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Drehung zurücksetzen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Maßstab zurücksetzen</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Deckkraft zurücksetzen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be compared.</source>
        <translation>„%1“ ist kein Bild, das verglichen werden kann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Bildzusammenfügung</translation>
    </message>
    <message>
        <source>Not enough images to perform stitching!</source>
        <translation>Nicht genügend Bilder zum Zusammenfügen!</translation>
    </message>
    <message>
        <source>Failed to find similarity between images!</source>
        <translation>Keine Ähnlichkeit zwischen den Bildern gefunden!</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Kopie speichern unter</translation>
    </message>
    <message>
        <source>The panorama could not be saved as
%1

%2</source>
        <translation>Das Panorama konnte nicht gespeichert werden als
%1

%2</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>Falsche Quelle!</translation>
    </message>
    <message>
        <source>The picture in view %1</source>
        <translation>Das Bild in Ansicht %1</translation>
    </message>
    <message>
        <source>These pictures have nothing in common with the others and are not in the panorama:
%1</source>
        <translation>Diese Bilder haben nichts mit den anderen gemeinsam und sind nicht im Panorama:
%1</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>Bilder (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Bilder (*.jpg *.jpeg *.JPEG *.JPG);;Bilder (*.bmp *.BMP);;Bilder (*.tif *.tiff *.TIF *.TIFF);;Bilder (*.png *.PNG)</translation>
    </message>
    <message>
        <source>Joining the pictures into a panorama</source>
        <translation>Die Bilder werden zu einem Panorama zusammengefügt</translation>
    </message>
    <message>
        <source>Joining the panorama...</source>
        <translation>Panorama wird zusammengefügt...</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop joining the pictures</source>
        <translation>Zusammenfügen der Bilder abbrechen</translation>
    </message>
</context>
<context>
    <name>JpegReader</name>
    <message>
        <source>its data ends before the picture does.</source>
        <translation>seine Daten enden vor dem Ende des Bildes.</translation>
    </message>
    <message>
        <source>decoding it would take more than the %1 MB its size allows.</source>
        <translation>das Dekodieren bräuchte mehr als die %1 MB, die seine Größe erlaubt.</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it.</source>
        <translation>der Speicher reicht nicht aus, um es zu dekodieren.</translation>
    </message>
    <message>
        <source>its reading was cancelled.</source>
        <translation>das Lesen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>it is coded in more than %1 scans, more passes over its pixels than a picture needs.</source>
        <translation>es ist in mehr als %1 Scans codiert, mehr Durchgänge über seine Pixel, als ein Bild braucht.</translation>
    </message>
</context>
<context>
    <name>JpegWriter</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Es gibt kein Bild zum Speichern.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; is too long for a JPEG picture.</source>
        <translation>Der Text „%1“ ist für ein JPEG-Bild zu lang.</translation>
    </message>
    <message>
        <source>There is not enough memory to save the picture.</source>
        <translation>Es ist nicht genug Speicher vorhanden, um das Bild zu speichern.</translation>
    </message>
    <message>
        <source>The picture is too large to be saved as a JPEG file.</source>
        <translation>Das Bild ist zu groß, um als JPEG-Datei gespeichert zu werden.</translation>
    </message>
</context>
<context>
    <name>LiveComparisonView</name>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
</context>
<context>
    <name>LiveComparisonWidget</name>
    <message>
        <source>Sync View</source>
        <translation>Ansichten synchronisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Live-Vergleichsfenster</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>Das Referenzbild hat ein anderes Format als das Live-Bild! 
Das Referenzbild wird skaliert. </translation>
    </message>
    <message>
        <source>Wrong source</source>
        <translation>Falsche Quelle</translation>
    </message>
</context>
<context>
    <name>MailHandoff</name>
    <message>
        <source>Send As Email</source>
        <translation>Als E-Mail senden</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Something has prevented Email to open. Check your default mail!</source>
        <translation>Etwas hat das Öffnen der E-Mail verhindert. Prüfen Sie Ihr Standard-E-Mail-Programm!</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer, so the files cannot be attached to a new message.
Set up an e-mail program as the default for e-mail, or attach the files by hand:
%1</source>
        <translation>Auf diesem Computer ist kein E-Mail-Programm eingerichtet, daher können die Dateien nicht an eine neue Nachricht angehängt werden.
Richten Sie ein E-Mail-Programm als Standard ein oder hängen Sie die Dateien selbst an:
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
        <translation>Element auswählen</translation>
    </message>
    <message>
        <source>Change Image View</source>
        <translation>Bildansicht ändern</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Vergrößerungen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Abstände</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Save Image with Measurements, Annotations etc. [Ctrl+S]||F10</source>
        <translation>Bild mit Messungen, Anmerkungen usw. speichern [Ctrl+S]||F10</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Select Work Folder</source>
        <translation>Arbeitsordner wählen</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Exit Brelvanta</source>
        <translation>Brelvanta beenden</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>Gerät automatisch erkennen</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>Gerät automatisch suchen</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Eingabegerät</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Geräteauflösung</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>Vergrößerungen bearbeiten</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Livebild anzeigen</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Overlay View</source>
        <translation>Überlagerungsansicht</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Intervallanzeige</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Bilder vergleichen</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Live-Vergleichsfenster</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>Live vergleichen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>Verkleinern [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>Vergrößern [F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F2]</source>
        <translation>An Bildschirm anpassen [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>Volle Bildgröße</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F5]</source>
        <translation>Volle Bildgröße [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>Vollbild [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Bildanpassung</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>Bildinformationen anzeigen</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>Messergebnisse exportieren</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Tabelle anzeigen</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>Alle Elemente löschen [Strg+Entf]</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>Kurvenlänge</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>Freiformkurve messen</translation>
    </message>
    <message>
        <source>Free Line</source>
        <translation>Freie Linie</translation>
    </message>
    <message>
        <source>Measure a Free Form Distance</source>
        <translation>Freiform-Strecke messen</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Freiform</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>Freiform-Fläche messen</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Measure a Polygon</source>
        <translation>Polygon messen</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>Objekte zählen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>Letztes Element rückgängig [Strg+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>Zuletzt rückgängig gemachtes Element wiederherstellen [Strg+Umschalt+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Reference Scale</source>
        <translation>Referenzmaßstab</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Lineal anzeigen</translation>
    </message>
    <message>
        <source>Show  Crosshair</source>
        <translation>Fadenkreuz anzeigen</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Überlagerung</translation>
    </message>
    <message>
        <source>Digital Graticule</source>
        <translation>Digitale Strichplatte</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>Anmerkungslinie</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>Anmerkung mit Linie</translation>
    </message>
    <message>
        <source>Arrow Drawing</source>
        <translation>Pfeil zeichnen</translation>
    </message>
    <message>
        <source>Draw Arrow</source>
        <translation>Pfeil zeichnen</translation>
    </message>
    <message>
        <source>Circle Drawing</source>
        <translation>Ellipse zeichnen</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>Ellipse zeichnen</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>Abstand messen</translation>
    </message>
    <message>
        <source>Simple Distance</source>
        <translation>Einfacher Abstand</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>Winkel 3 Punkte</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>Winkel über 3 Punkte messen</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>Winkel 2 Linien</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>Winkel durch Zeichnen zweier Linien messen</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>Radius 3 Punkte</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>Kreis über 3 Punkte messen</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>Radius über Radius</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>Kreis über Radius messen</translation>
    </message>
    <message>
        <source>ConcentricCircle3Point</source>
        <translation>Konzentrischer Kreis 3 Punkte</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by 3 Points</source>
        <translation>Konzentrischen Kreis über 3 Punkte zeichnen</translation>
    </message>
    <message>
        <source>ConcentricCircleByRadius</source>
        <translation>Konzentrischer Kreis über Radius</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by Radius</source>
        <translation>Konzentrischen Kreis über Radius zeichnen</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Kurzhilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>BrelvantaPixelCalibration Magnification</source>
        <translation>Kalibrierung der Vergrößerung</translation>
    </message>
    <message>
        <source>BrelvantaPixelCalibration by Given Distance in [mm]</source>
        <translation>Kalibrierung über bekannten Abstand in [mm]</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Set as Root Directory</source>
        <translation>Als Stammordner festlegen</translation>
    </message>
    <message>
        <source>Root to Home Directory</source>
        <translation>Stamm auf Benutzerordner</translation>
    </message>
    <message>
        <source>Sets C:\ as Root</source>
        <translation>Setzt C:\ als Stamm</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>DXF Overlay Window</source>
        <translation>DXF-Überlagerungsfenster</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>Bild aufnehmen [F11]</translation>
    </message>
    <message>
        <source>Stop Live Image</source>
        <translation>Livebild stoppen</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>Livebild einfrieren</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>Kameraeigenschaften</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Searching for BRELVANTA Camera......</source>
        <translation>Suche nach BRELVANTA-Kamera......</translation>
    </message>
    <message>
        <source>Mouse Right Click: Disconnect
Mouse Left Click:Show Camera Controls Dialog</source>
        <translation>Rechtsklick: Trennen
Linksklick: Kamerasteuerung anzeigen</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerasteuerung</translation>
    </message>
    <message>
        <source>No BRELVANTA Camera!</source>
        <translation>Keine BRELVANTA-Kamera!</translation>
    </message>
    <message>
        <source>No BRELVANTA Camera Detected (Q74/Q54/V74/J18)! Check the serial port connection!</source>
        <translation>Keine BRELVANTA-Kamera erkannt (Q74/Q54/V74/J18)! Prüfen Sie die Verbindung der seriellen Schnittstelle!</translation>
    </message>
    <message>
        <source>Camera Failure!</source>
        <translation>Kamerafehler!</translation>
    </message>
    <message>
        <source>Camera failed to respond! Try reconnecting the serial port!</source>
        <translation>Die Kamera antwortet nicht! Schließen Sie die serielle Schnittstelle erneut an!</translation>
    </message>
    <message>
        <source>Calibration Modified!</source>
        <translation>Kalibrierung geändert!</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>Die Standardkalibrierung von 1 mm wird angepasst um 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> für die aktuelle Kalibrierung.</translation>
    </message>
    <message>
        <source>Reseting Error Function</source>
        <translation>Fehlerfunktion zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the adjusted calibration factor for current magnification to factory set default value?</source>
        <translation>Möchten Sie den angepassten Kalibrierfaktor der aktuellen Vergrößerung wirklich auf den Werkswert zurücksetzen?</translation>
    </message>
    <message>
        <source>No BRELVANTA video capture hardware found. Please select Input device.</source>
        <translation>Keine BRELVANTA-Videoaufnahmehardware gefunden. Bitte Eingabegerät wählen.</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>Keine Videoaufnahmehardware.</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>Capillaroscopy device is disconnected!</source>
        <translation>Das Kapillaroskopiegerät ist getrennt!</translation>
    </message>
    <message>
        <source>System Error!</source>
        <translation>Systemfehler!</translation>
    </message>
    <message>
        <source>An unknown error has occurred. BRELVANTA software will be restarted!</source>
        <translation>Ein unbekannter Fehler ist aufgetreten. Die BRELVANTA-Software wird neu gestartet!</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>Livebild einfrieren [Leertaste]</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>Livebild zeigen [Leertaste]</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>Vergrößerung: nicht gewählt</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Gerätename: </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Digitaler Zoom: </translation>
    </message>
    <message>
        <source>Video Recording Failed! Check if the video is in live mode!</source>
        <translation>Videoaufnahme fehlgeschlagen! Prüfen Sie, ob das Video im Live-Modus ist!</translation>
    </message>
    <message>
        <source>Processing Failed!</source>
        <translation>Verarbeitung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Processing Please Wait....</source>
        <translation>Verarbeitung läuft, bitte warten....</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Please wait while it may take up to 15 seconds...</source>
        <translation>Bitte warten, dies kann bis zu 15 Sekunden dauern...</translation>
    </message>
    <message>
        <source>Processed!</source>
        <translation>Verarbeitet!</translation>
    </message>
    <message>
        <source>Not live: the camera &quot;%1&quot; is disconnected.</source>
        <translation>Nicht live: Die Kamera „%1“ ist getrennt.</translation>
    </message>
    <message>
        <source>Camera Disconnected</source>
        <translation>Kamera getrennt</translation>
    </message>
    <message>
        <source>The camera &quot;%1&quot; is disconnected. The picture on display is the last one it delivered.

It starts again by itself when it is connected again; Retry starts it now.</source>
        <translation>Die Kamera „%1“ ist getrennt. Das angezeigte Bild ist das letzte, das sie geliefert hat.

Sie startet von selbst wieder, sobald sie wieder angeschlossen ist; Wiederholen startet sie sofort.</translation>
    </message>
    <message>
        <source>Not live: the camera &quot;%1&quot; delivers no picture. Press F12 to restart it.</source>
        <translation>Nicht live: Die Kamera „%1“ liefert kein Bild. Drücken Sie F12, um sie neu zu starten.</translation>
    </message>
    <message>
        <source>No picture: the camera &quot;%1&quot; could not be started. Press F12 to try again.</source>
        <translation>Kein Bild: Die Kamera „%1“ konnte nicht gestartet werden. Drücken Sie F12, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Camera head not answering: magnification and calibration stay as they were.</source>
        <translation>Kamerakopf antwortet nicht: Vergrößerung und Kalibrierung bleiben unverändert.</translation>
    </message>
    <message>
        <source>Video Recording Failed! The video &quot;%1&quot; cannot be written: %2</source>
        <translation>Videoaufnahme fehlgeschlagen! Das Video „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Video Recording Failed!</source>
        <translation>Videoaufnahme fehlgeschlagen!</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; could not be written to the end: %2

The recording has stopped; the part recorded before plays.</source>
        <translation>Das Video „%1“ konnte nicht bis zum Ende geschrieben werden: %2

Die Aufnahme wurde beendet; der zuvor aufgenommene Teil lässt sich abspielen.</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; could not be written: %2

The recording is lost; the incomplete file was removed.</source>
        <translation>Das Video „%1“ konnte nicht geschrieben werden: %2

Die Aufnahme ist verloren; die unvollständige Datei wurde gelöscht.</translation>
    </message>
    <message>
        <source>Restarting the camera &quot;%1&quot;...</source>
        <translation>Die Kamera „%1“ wird neu gestartet...</translation>
    </message>
    <message>
        <source>The camera properties are those of the capillaroscope camera: choose it as the live device first.</source>
        <translation>Die Kameraeigenschaften sind die der Kapillarmikroskop-Kamera: Wählen Sie sie zuerst als Live-Gerät.</translation>
    </message>
    <message>
        <source>The file could not be moved aside either; the next lens correction writes new maps over it.</source>
        <translation>Die Datei konnte auch nicht beiseitegelegt werden; die nächste Objektivkorrektur überschreibt sie mit neuen Karten.</translation>
    </message>
    <message>
        <source>The file was set aside as %1; the next lens correction writes new maps.</source>
        <translation>Die Datei wurde als %1 beiseitegelegt; die nächste Objektivkorrektur schreibt neue Karten.</translation>
    </message>
    <message>
        <source>Lens Correction</source>
        <translation>Objektivkorrektur</translation>
    </message>
    <message>
        <source>The lens-correction maps %1 cannot be used: %2.</source>
        <translation>Die Objektivkorrektur-Karten %1 können nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>Video Recording Failed! The camera&apos;s frames cannot be recorded: %1</source>
        <translation>Videoaufnahme fehlgeschlagen! Die Bilder der Kamera können nicht aufgenommen werden: %1</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Videoaufnahme</translation>
    </message>
    <message>
        <source>The recording has reached its time limit of %1 minutes and has stopped.</source>
        <translation>Die Aufnahme hat ihre Zeitgrenze von %1 Minuten erreicht und wurde beendet.</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; was cut off when the program last ended. It has been mended and plays up to its last second recorded.</source>
        <translation>Das Video „%1“ wurde beim letzten Beenden des Programms abgeschnitten. Es wurde repariert und spielt bis zu seiner letzten aufgenommenen Sekunde.</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; was cut off when the program last ended and cannot be mended: %2</source>
        <translation>Das Video „%1“ wurde beim letzten Beenden des Programms abgeschnitten und kann nicht repariert werden: %2</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; is back but did not start again</source>
        <translation>die Kamera „%1“ ist zurück, ist aber nicht wieder angelaufen</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; came back with frames of %2 × %3 pixels; the recording&apos;s are %4 × %5</source>
        <translation>die Kamera „%1“ ist mit Bildern von %2 × %3 Pixeln zurückgekehrt; die der Aufnahme haben %4 × %5</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; was away longer than one video can hold</source>
        <translation>die Kamera „%1“ war länger weg, als ein Video fassen kann</translation>
    </message>
    <message>
        <source>The camera &quot;%1&quot; is back: the recording goes on in the same video; its %2 s without the camera show the last frame before.</source>
        <translation>Die Kamera „%1“ ist zurück: Die Aufnahme geht im selben Video weiter; ihre %2 s ohne Kamera zeigen das letzte Bild davor.</translation>
    </message>
    <message>
        <source>The recording has stopped: %1.

The video &quot;%2&quot; holds what was recorded before and plays.</source>
        <translation>Die Aufnahme wurde beendet: %1.

Das Video „%2“ enthält das zuvor Aufgenommene und lässt sich abspielen.</translation>
    </message>
</context>
<context>
    <name>MainwindowMeasurements</name>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>Zeichnen Sie eine Linie durch Ziehen.</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>Zeichnen Sie einen Kreis, indem Sie drei Punkte auf dem Umfang markieren.</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>Zeichnen Sie einen Kreis, indem Sie seinen Radius ziehen.</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>Zeichnen Sie einen Winkel, indem Sie zwei Linien ziehen.</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>Zeichnen Sie einen Winkel, indem Sie drei Punkte markieren.</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>Zeichnen Sie einen Pfad, um eine Kurve zu erstellen.</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>Zeichnen Sie einen Pfad, um eine Freiformfläche zu erstellen.</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>Zeichnen Sie ein Polygon durch Klicken auf seine Ecken. Doppelklicken Sie, um das Polygon zu schließen.</translation>
    </message>
    <message>
        <source>Draw point to point Free Lines . Double click to end the line.</source>
        <translation>Zeichnen Sie freie Linien von Punkt zu Punkt. Doppelklicken Sie, um die Linie zu beenden.</translation>
    </message>
    <message>
        <source>Draw an ellipse by dragging</source>
        <translation>Zeichnen Sie eine Ellipse durch Ziehen</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate.</source>
        <translation>Zeichnen Sie eine Linie vom zu beschriftenden Objekt aus.</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>Zeichnen Sie eine Linie vom zu beschriftenden Objekt aus und schreiben Sie die Anmerkung.</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>Tabelle ausblenden</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>Tabelle anzeigen</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Rastergröße</translation>
    </message>
    <message>
        <source>Enter the grid size </source>
        <translation>Geben Sie die Rastergröße ein </translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>Geben Sie die Rastergröße ein [Pixel]:</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Sie müssen eine Entfernung größer als null eingeben.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
</context>
<context>
    <name>NVCMainWindow</name>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Es gibt kein Livebild zum Aufnehmen!</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Es gibt kein Bild zum Speichern.</translation>
    </message>
    <message>
        <source>Image Not Saved</source>
        <translation>Bild nicht gespeichert</translation>
    </message>
    <message>
        <source>The picture could not be saved as
%1

%2</source>
        <translation>Das Bild konnte nicht gespeichert werden als
%1

%2</translation>
    </message>
    <message>
        <source>No Magnification</source>
        <translation>Keine Vergrößerung</translation>
    </message>
    <message>
        <source>Audio Note Not Saved</source>
        <translation>Audionotiz nicht gespeichert</translation>
    </message>
    <message>
        <source>The audio note could not be saved as
%1

%2</source>
        <translation>Die Audionotiz konnte nicht gespeichert werden als
%1

%2</translation>
    </message>
    <message>
        <source>The measurement table is too large to be stored in this picture format.</source>
        <translation>Die Messtabelle ist zu groß, um in diesem Bildformat gespeichert zu werden.</translation>
    </message>
    <message>
        <source>The measurement table is too large to be stored in this picture format.
The picture was not saved as
%1</source>
        <translation>Die Messtabelle ist zu groß, um in diesem Bildformat gespeichert zu werden.
Das Bild wurde nicht gespeichert als
%1</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>Das Bild konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Der Arbeitsspeicher reicht nicht für ein Bild von %1 x %2 Pixeln.</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonFrame</name>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>An Ansicht anpassen</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Align Images</source>
        <translation>Bilder ausrichten</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Intervallanzeige</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>Bild gespeichert!</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonWidget</name>
    <message>
        <source>Overlay Window</source>
        <translation>Überlagerungsfenster</translation>
    </message>
    <message>
        <source>Select Images</source>
        <translation>Bilder auswählen</translation>
    </message>
    <message>
        <source>Save Overlay</source>
        <translation>Überlagerung speichern</translation>
    </message>
    <message>
        <source>Switch Live View [Space]</source>
        <translation>Live-Ansicht umschalten [Leertaste]</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Intervallanzeige</translation>
    </message>
    <message>
        <source>Picture Alignment</source>
        <translation>Bildausrichtung</translation>
    </message>
    <message>
        <source>Interval Display Timer</source>
        <translation>Intervall der Intervallanzeige</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>An Ansicht anpassen</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Full Screen View</source>
        <translation>Vollbildansicht</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Drehung zurücksetzen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Maßstab zurücksetzen</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Deckkraft zurücksetzen</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Bilder öffnen</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Alle Dateien (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Alignment Failure!</source>
        <translation>Ausrichtung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Select two images for alignment!</source>
        <translation>Wählen Sie zwei Bilder für die Ausrichtung!</translation>
    </message>
    <message>
        <source>Features are insufficient to align images!</source>
        <translation>Zu wenige Merkmale, um die Bilder auszurichten!</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>Falsche Quelle!</translation>
    </message>
    <message>
        <source>The overlay picture could not be read again to align it.

%1</source>
        <translation>Das überlagerte Bild konnte zum Ausrichten nicht erneut gelesen werden.

%1</translation>
    </message>
</context>
<context>
    <name>PictureComment</name>
    <message>
        <source>The picture %1 cannot be written: %2</source>
        <translation>Das Bild %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The comment is too long for the picture %1: a JPEG picture holds at most 65,000 characters of comment.</source>
        <translation>Der Kommentar ist für das Bild %1 zu lang: Ein JPEG-Bild fasst höchstens 65.000 Zeichen Kommentar.</translation>
    </message>
    <message>
        <source>The comment cannot be stored in %1: it is not a complete JPEG or PNG picture.</source>
        <translation>Der Kommentar kann nicht in %1 gespeichert werden: Es ist kein vollständiges JPEG- oder PNG-Bild.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The picture %1 cannot be edited: %2</source>
        <translation>Das Bild %1 kann nicht bearbeitet werden: %2</translation>
    </message>
</context>
<context>
    <name>PictureCopy</name>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but its measurements file %2 could not be: %3</source>
        <translation>%1 wurde gespeichert, seine Messdatei %2 jedoch nicht: %3</translation>
    </message>
    <message>
        <source>%1 already exists, but it is the measurements file of no picture there: it may be a file of your own.</source>
        <translation>%1 ist bereits vorhanden, gehört aber als Messdatei zu keinem Bild dort: Es kann eine eigene Datei von Ihnen sein.</translation>
    </message>
    <message>
        <source>%1 already exists and is the measurements file of %2 as well: a measurements file is named after its picture without the suffix.</source>
        <translation>%1 ist bereits vorhanden und auch die Messdatei von %2: Eine Messdatei trägt den Namen ihres Bildes ohne die Endung.</translation>
    </message>
    <message>
        <source>Replace it with the measurements of %1?
Yes replaces it. No saves %2 without its measurements and keeps %3 as it is. Cancel saves nothing.</source>
        <translation>Durch die Messwerte von %1 ersetzen?
Ja ersetzt sie. Nein speichert %2 ohne seine Messwerte und lässt %3 unverändert. Abbrechen speichert nichts.</translation>
    </message>
    <message>
        <source>%1 was saved without its measurements: %2 already exists and was kept as it is.</source>
        <translation>%1 wurde ohne seine Messwerte gespeichert: %2 ist bereits vorhanden und wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>%1 was saved without its measurements: %2 appeared meanwhile and was kept as it is.</source>
        <translation>%1 wurde ohne seine Messwerte gespeichert: %2 ist inzwischen entstanden und wurde unverändert gelassen.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The picture &apos;%1&apos; cannot be opened: %2</source>
        <translation>Das Bild „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Unknown image format</source>
        <translation>Unbekanntes Bildformat</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; cannot be read: %2</source>
        <translation>Das Bild „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a picture format the program writes.</source>
        <translation>„%1“ ist kein Bildformat, das das Programm schreibt.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>Das Bild konnte nicht kodiert werden.</translation>
    </message>
    <message>
        <source>The picture could not be written to the file.</source>
        <translation>Das Bild konnte nicht in die Datei geschrieben werden.</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is damaged and was not opened: %2</source>
        <translation>Das Bild „%1“ ist beschädigt und wurde nicht geöffnet: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>sein Dateikopf kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; was not opened: %2</source>
        <translation>Das Bild „%1“ wurde nicht geöffnet: %2</translation>
    </message>
    <message>
        <source>the TIFF decoder could not read its data</source>
        <translation>der TIFF-Decoder konnte seine Daten nicht lesen</translation>
    </message>
    <message>
        <source>at %1 pixels (%2 megapixels) it is larger than the %3 megapixels the program can show and measure.</source>
        <translation>mit %1 Pixeln (%2 Megapixel) ist es größer als die %3 Megapixel, die das Programm anzeigen und messen kann.</translation>
    </message>
    <message>
        <source>at %1 pixels it needs about %2 MB of memory, and only %3 MB are free.</source>
        <translation>mit %1 Pixeln braucht es etwa %2 MB Speicher, und nur %3 MB sind frei.</translation>
    </message>
    <message>
        <source>its %1 chunk claims %2 bytes, but only %3 follow in the file.</source>
        <translation>sein Block %1 gibt %2 Bytes an, aber in der Datei folgen nur %3.</translation>
    </message>
    <message>
        <source>its segment %1 claims %2 bytes, but only %3 follow in the file.</source>
        <translation>sein Segment %1 gibt %2 Bytes an, aber in der Datei folgen nur %3.</translation>
    </message>
    <message>
        <source>the decoder could not make a picture of %1 × %2 pixels from it.</source>
        <translation>der Decoder konnte daraus kein Bild mit %1 × %2 Pixeln erzeugen.</translation>
    </message>
    <message>
        <source>its compressed text (%1 chunk) inflates to more than %2 MB, more than any text of a picture needs.</source>
        <translation>sein komprimierter Text (Block %1) entpackt sich auf mehr als %2 MB, mehr als irgendein Text eines Bildes braucht.</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is incomplete or damaged and was not opened: %2</source>
        <translation>Das Bild „%1“ ist unvollständig oder beschädigt und wurde nicht geöffnet: %2</translation>
    </message>
    <message>
        <source>its header declares %1 pixels, which %2 bytes cannot hold.</source>
        <translation>sein Kopf gibt %1 Pixel an, die %2 Bytes nicht fassen können.</translation>
    </message>
    <message>
        <source>its header declares %1 pixels, more than its %2 bytes can hold: beyond %3 megapixels a picture needs a byte of its file for every %4 pixels.</source>
        <translation>sein Kopf gibt %1 Pixel an, mehr als seine %2 Bytes fassen können: über %3 Megapixel braucht ein Bild ein Byte seiner Datei je %4 Pixel.</translation>
    </message>
    <message>
        <source>the decoder could not read its data.</source>
        <translation>der Dekoder konnte seine Daten nicht lesen.</translation>
    </message>
    <message>
        <source>its contents are not a picture format the program reads.</source>
        <translation>sein Inhalt ist kein Bildformat, das das Programm liest.</translation>
    </message>
    <message>
        <source>its picture data cannot be decoded.</source>
        <translation>seine Bilddaten können nicht decodiert werden.</translation>
    </message>
</context>
<context>
    <name>PicturesWidget</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Send As Email</source>
        <translation>Als E-Mail senden</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name: a name may not be empty, &quot;.&quot; or &quot;..&quot;, and may not contain a folder separator.</source>
        <translation>„%1“ kann nicht als Dateiname verwendet werden: Ein Name darf nicht leer, „.“ oder „..“ sein und kein Ordnertrennzeichen enthalten.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: %2 exists already.</source>
        <translation>%1 konnte nicht umbenannt werden: %2 ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: %2</source>
        <translation>%1 konnte nicht umbenannt werden: %2</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Datei(en) löschen</translation>
    </message>
    <message>
        <source>%1 could not be deleted: %2</source>
        <translation>%1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Eine Kopie speichern</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Files not listed, their names not being valid UTF-8: %1</source>
        <translation>Nicht aufgeführte Dateien, da ihre Namen kein gültiges UTF-8 sind: %1</translation>
    </message>
    <message>
        <source>Folders not shown in the folder tree, their names not being valid UTF-8: %1</source>
        <translation>Ordner, die nicht im Ordnerbaum erscheinen, da ihre Namen kein gültiges UTF-8 sind: %1</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 file(s) being pasted into %2</source>
        <translation>%1 Datei(en) werden in %2 eingefügt</translation>
    </message>
    <message>
        <source>The files of the last paste are still being copied. Wait for them, or cancel that paste, then paste again.</source>
        <translation>Die Dateien des letzten Einfügens werden noch kopiert. Warten Sie darauf oder brechen Sie dieses Einfügen ab und fügen Sie dann erneut ein.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 is no longer where it was copied or cut from (it was moved or deleted since) and was not pasted.</source>
        <translation>%1 befindet sich nicht mehr dort, wo es kopiert oder ausgeschnitten wurde (es wurde inzwischen verschoben oder gelöscht), und wurde nicht eingefügt.</translation>
    </message>
    <message>
        <source>The paste was cancelled: %1 file(s) had been pasted; nothing of the file being copied was kept.</source>
        <translation>Das Einfügen wurde abgebrochen: %1 Datei(en) waren bereits eingefügt; von der gerade kopierten Datei wurde nichts behalten.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: the comments file %2 exists already and would become its comment.</source>
        <translation>%1 konnte nicht umbenannt werden: Die Kommentardatei %2 existiert bereits und würde zu seinem Kommentar.</translation>
    </message>
    <message>
        <source>%1 exists already.</source>
        <translation>%1 existiert bereits.</translation>
    </message>
    <message>
        <source>%1 was not renamed: its comments file %2 could not be renamed: %3</source>
        <translation>%1 wurde nicht umbenannt: Seine Kommentardatei %2 konnte nicht umbenannt werden: %3</translation>
    </message>
    <message>
        <source>The comments file %1 could not be renamed: %2</source>
        <translation>Die Kommentardatei %1 konnte nicht umbenannt werden: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 permanently?</source>
        <translation>Möchten Sie %1 wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these %1 files permanently?</source>
        <translation>Möchten Sie diese %1 Dateien wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>The comments file %1 could not be deleted: %2</source>
        <translation>Die Kommentardatei %1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Its measurements file %1 is deleted with it.</source>
        <translation>Seine Messdatei %1 wird mit gelöscht.</translation>
    </message>
    <message>
        <source>These measurements files are deleted with them: %1</source>
        <translation>Diese Messdateien werden mit gelöscht: %1</translation>
    </message>
    <message>
        <source>%1 stays: it is the measurements file of %2 as well.</source>
        <translation>%1 bleibt erhalten: Es ist auch die Messdatei von %2.</translation>
    </message>
    <message>
        <source>A copy is still being saved:
%1

Wait for it to end, then save the next one.</source>
        <translation>Eine Kopie wird noch gespeichert:
%1

Warten Sie, bis sie fertig ist, und speichern Sie dann die nächste.</translation>
    </message>
    <message>
        <source>%1 being saved as %2</source>
        <translation>%1 wird als %2 gespeichert</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Preset 1</source>
        <translation>Voreinstellung 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Voreinstellung 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Voreinstellung 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Voreinstellung 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Voreinstellung 5</translation>
    </message>
</context>
<context>
    <name>PrintedFile</name>
    <message>
        <source>the document could not be made in memory: %1</source>
        <translation>das Dokument konnte nicht im Speicher erstellt werden: %1</translation>
    </message>
    <message>
        <source>the document could not be drawn.</source>
        <translation>das Dokument konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>the document could not be drawn whole.</source>
        <translation>das Dokument konnte nicht vollständig gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Line: </source>
        <translation>Linie: </translation>
    </message>
    <message>
        <source>Diameter: </source>
        <translation>Durchmesser: </translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>An ellipse will be drawn. Choose width and height:</source>
        <translation>Eine Ellipse wird gezeichnet. Wählen Sie Breite und Höhe:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
</context>
<context>
    <name>ReportAttributes</name>
    <message>
        <source>Measurement Results</source>
        <translation>Messergebnisse</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>Berichtsordner</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>The report could not be written to %1:
%2</source>
        <translation>Der Bericht konnte nicht nach %1 geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>The first page is too big to fit in one page and will be split into two.</source>
        <translation>Die erste Seite ist zu groß für eine Seite und wird auf zwei Seiten aufgeteilt.</translation>
    </message>
    <message>
        <source>the PDF could not be drawn.</source>
        <translation>das PDF konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>To put a picture into the report, open it in the main window (click it in the picture browser) while this window is open. It takes the first free place. A click on a picture here takes it out again.</source>
        <translation>Um ein Bild in den Bericht aufzunehmen, öffnen Sie es im Hauptfenster (klicken Sie es im Bildbrowser an), während dieses Fenster geöffnet ist. Es nimmt den ersten freien Platz ein. Ein Klick auf ein Bild hier nimmt es wieder heraus.</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Click on
 an image
 to insert</source>
        <translation>Klicken Sie
 auf ein Bild,
 um es einzufügen</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>it could be read only in part.</source>
        <translation>sie konnte nur teilweise gelesen werden.</translation>
    </message>
    <message>
        <source>the copy it is read from could not be made: %1</source>
        <translation>die Kopie, aus der sie gelesen wird, konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>it could not be read whole, so nothing is written over it: %1</source>
        <translation>sie konnte nicht vollständig gelesen werden, daher wird nichts darüber geschrieben: %1</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>it could be read only in part.</source>
        <translation>sie konnte nur teilweise gelesen werden.</translation>
    </message>
</context>
<context>
    <name>SettingsFileLock</name>
    <message>
        <source>another running copy of the program holds its lock file %1.</source>
        <translation>eine andere laufende Instanz des Programms hält ihre Sperrdatei %1.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made.</source>
        <translation>ihre Sperrdatei %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>SimpleReport</name>
    <message>
        <source>Click here to insert reference / setup image</source>
        <translation>Hier klicken, um ein Referenz-/Aufbaubild einzufügen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>ADD TITLE</source>
        <translation>TITEL HINZUFÜGEN</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Company/institute name and address,
telephone</source>
        <translation>Name und Adresse von Firma/Institut,
Telefon</translation>
    </message>
    <message>
        <source>Physician Name</source>
        <translation>Name des Arztes</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Neue Vorlage</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Vorlage öffnen</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Send As Email</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>The templates could not be written to %1.
Check that its folder exists and can be written.</source>
        <translation>Die Vorlagen konnten nicht nach %1 geschrieben werden.
Prüfen Sie, ob der Ordner existiert und beschreibbar ist.</translation>
    </message>
    <message>
        <source>Click here to add logo</source>
        <translation>Hier klicken, um ein Logo hinzuzufügen</translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Geben Sie einen Namen für die Vorlage ein.</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Vorlagenname</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>Eine Vorlage mit diesem Namen existiert bereits.
Bitte geben Sie einen anderen Namen ein</translation>
    </message>
    <message>
        <source>Template name cannot be empty.
Please enter a valid name</source>
        <translation>Der Vorlagenname darf nicht leer sein.
Bitte geben Sie einen gültigen Namen ein</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or &quot;\&quot;, nor be &quot;.&quot; or &quot;..&quot;.
Please enter a valid name</source>
        <translation>Ein Vorlagenname darf weder „/“ noch „\“ enthalten und nicht „.“ oder „..“ sein.
Bitte geben Sie einen gültigen Namen ein</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>Möchten Sie die aktuelle Vorlage wirklich löschen?</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Do you want to remove the logo?</source>
        <translation>Möchten Sie das Logo entfernen?</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Bilder öffnen</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Alle Dateien (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Removing Reference Image</source>
        <translation>Referenzbild entfernen</translation>
    </message>
    <message>
        <source>Do you want to remove reference image?</source>
        <translation>Möchten Sie das Referenzbild entfernen?</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>No private temporary folder could be created for the e-mailed report.</source>
        <translation>Für den per E-Mail gesendeten Bericht konnte kein privater temporärer Ordner angelegt werden.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>The program could not be started again.
Please start it again yourself.</source>
        <translation>Das Programm konnte nicht neu gestartet werden.
Bitte starten Sie es selbst erneut.</translation>
    </message>
    <message>
        <source>Brelvanta is still closing.
It starts as soon as it has closed.</source>
        <translation>Brelvanta wird noch beendet.
Es startet, sobald es beendet ist.</translation>
    </message>
</context>
<context>
    <name>UndistortionMapFile</name>
    <message>
        <source>it is no XML, YAML or JSON file of OpenCV</source>
        <translation>es ist keine XML-, YAML- oder JSON-Datei von OpenCV</translation>
    </message>
    <message>
        <source>it is nested %1 levels deep, a map file %2 at most</source>
        <translation>es ist %1 Ebenen tief verschachtelt, eine Kartendatei höchstens %2</translation>
    </message>
    <message>
        <source>it has %1 nodes, a map file %2 at most</source>
        <translation>es hat %1 Knoten, eine Kartendatei höchstens %2</translation>
    </message>
    <message>
        <source>it holds no map%1</source>
        <translation>es enthält keine map%1</translation>
    </message>
    <message>
        <source>its map%1 is no matrix</source>
        <translation>seine map%1 ist keine Matrix</translation>
    </message>
    <message>
        <source>its map%1 is of no remap type</source>
        <translation>seine map%1 hat keinen Remap-Typ</translation>
    </message>
    <message>
        <source>its map%1 claims %2 × %3 entries</source>
        <translation>seine map%1 gibt %2 × %3 Einträge an</translation>
    </message>
    <message>
        <source>its map%1 holds %2 values for %3 × %4 entries</source>
        <translation>seine map%1 enthält %2 Werte für %3 × %4 Einträge</translation>
    </message>
    <message>
        <source>it is %1 MB, a map file %2 MB at most</source>
        <translation>es ist %1 MB groß, eine Kartendatei höchstens %2 MB</translation>
    </message>
    <message>
        <source>OpenCV cannot open it</source>
        <translation>OpenCV kann es nicht öffnen</translation>
    </message>
    <message>
        <source>OpenCV cannot read it</source>
        <translation>OpenCV kann es nicht lesen</translation>
    </message>
    <message>
        <source>its maps are empty or of two sizes</source>
        <translation>seine Karten sind leer oder verschieden groß</translation>
    </message>
    <message>
        <source>OpenCV cannot encode the maps.</source>
        <translation>OpenCV kann die Karten nicht kodieren.</translation>
    </message>
    <message>
        <source>the maps are too large for a file.</source>
        <translation>die Karten sind zu groß für eine Datei.</translation>
    </message>
</context>
<context>
    <name>ZoomandFocus</name>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Enable/Disable AutoFocus</source>
        <translation>Autofokus ein/aus</translation>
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
        <translation>Blende</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Bel.</translation>
    </message>
    <message>
        <source>Enable/Disable AutoExposure</source>
        <translation>Belichtungsautomatik ein/aus</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Verschluss</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
</context>
<context>
    <name>brelvantaAboutForm</name>
    <message>
        <source>About Brelvanta Image Viewer</source>
        <translation>Über den Brelvanta-Bildbetrachter</translation>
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
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>calibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Align the line over the reference scale and 
enter measured distance and unit:</source>
        <translation>Richten Sie die Linie über der Referenzskala aus und 
geben Sie die gemessene Entfernung und die Einheit ein:</translation>
    </message>
</context>
<context>
    <name>capillaroscopecameraproperties</name>
    <message>
        <source>Camera Properties</source>
        <translation>Kameraeigenschaften</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielwert</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Farbsteuerung</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>Einmaliger Weißabgleich</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>R-Verstärkung</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>G-Verstärkung</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>B-Verstärkung</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>capillaroscopy5MPForm</name>
    <message>
        <source>Camera Resolution</source>
        <translation>Kameraauflösung</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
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
        <translation>Format</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>imageContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Bildbearbeitung</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Verstärkter Kontrast</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
</context>
<context>
    <name>magnificationDialog</name>
    <message>
        <source>Magnifications and Calibration Manager</source>
        <translation>Verwaltung von Vergrößerungen und Kalibrierungen</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>Vergrößerungen:</translation>
    </message>
    <message>
        <source>Add Magnification</source>
        <translation>Vergrößerung hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>Vergrößerung kalibrieren</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Remove Magnification</source>
        <translation>Vergrößerung entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Kalibrierung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Aktuelle Vergrößerung:</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by +0.01 </source>
        <translation>Die Standardkalibrierung von 1 mm wird um +0,01 angepasst </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Rectangle Dialog</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>A rectangle will be drawn. Choose width and height:</source>
        <translation>Ein Rechteck wird gezeichnet. Breite und Höhe wählen:</translation>
    </message>
    <message>
        <source>Width (mm/pixels):</source>
        <translation>Breite (mm/Pixel):</translation>
    </message>
    <message>
        <source>Height (mm/pixels):</source>
        <translation>Höhe (mm/Pixel):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>videoContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Bildbearbeitung</translation>
    </message>
    <message>
        <source>Camera Adjustments</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Manual/Auto Brightness</source>
        <translation>Helligkeit manuell/automatisch</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>Rauschminderung</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Voreinstellung 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Voreinstellung 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Voreinstellung 3</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Bildanpassung</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
</TS>
