<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AudioInput</name>
    <message>
        <source>The audio input offers no format an audio note can be stored in.</source>
        <translation>Ljudingången erbjuder inget format som en ljudanteckning kan sparas i.</translation>
    </message>
    <message>
        <source>The audio input delivered no sound.</source>
        <translation>Ljudingången levererade inget ljud.</translation>
    </message>
</context>
<context>
    <name>AudioSource</name>
    <message>
        <source>This computer has no audio input. Connect a microphone and record the note again.</source>
        <translation>Datorn har ingen ljudingång. Anslut en mikrofon och spela in anteckningen igen.</translation>
    </message>
</context>
<context>
    <name>AutoDXF</name>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Optisk kantdetektering</translation>
    </message>
</context>
<context>
    <name>AviFile</name>
    <message>
        <source>the file was not written to its end</source>
        <translation>filen skrevs inte till slutet</translation>
    </message>
    <message>
        <source>the file has no index</source>
        <translation>filen saknar index</translation>
    </message>
    <message>
        <source>the file holds %1 of the %2 frames it declares</source>
        <translation>filen innehåller %1 av de %2 bildrutor den anger</translation>
    </message>
    <message>
        <source>the file holds no frame</source>
        <translation>filen innehåller ingen bildruta</translation>
    </message>
    <message>
        <source>the program ended first</source>
        <translation>programmet avslutades först</translation>
    </message>
    <message>
        <source>the file has no video stream header</source>
        <translation>filen saknar huvud för videoström</translation>
    </message>
    <message>
        <source>the file has no index of its parts</source>
        <translation>filen saknar index över sina delar</translation>
    </message>
</context>
<context>
    <name>BrelvantaCameraPreferences</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>Ingen lämplig enhet identifierad</translation>
    </message>
</context>
<context>
    <name>BrelvantaCopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>Kopiera fil</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Från:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Kopiera alla</translation>
    </message>
    <message>
        <source>Copy All Databases</source>
        <translation>Kopiera alla databaser</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Spara kopia som</translation>
    </message>
    <message>
        <source>Videos(*.avi)</source>
        <translation>Videor(*.avi)</translation>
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
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Spara en kopia</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>Kopieringen misslyckades, ingen exportplats har valts.</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>är nu exporterad till</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>kunde inte exporteras till</translation>
    </message>
    <message>
        <source>%1 is still being copied to %2. Wait until that copy ends, or cancel it, and then save the next copy.</source>
        <translation>%1 kopieras fortfarande till %2. Vänta tills den kopieringen är klar eller avbryt den, och spara sedan nästa kopia.</translation>
    </message>
    <message>
        <source>%1 being copied to %2</source>
        <translation>%1 kopieras till %2</translation>
    </message>
    <message>
        <source>The databases folder %1 does not exist.</source>
        <translation>Databasmappen %1 finns inte.</translation>
    </message>
    <message>
        <source>The databases cannot be copied into their own folder %1. Choose a folder outside it.</source>
        <translation>Databaserna kan inte kopieras till sin egen mapp %1. Välj en mapp utanför den.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Kopieringen avbröts.</translation>
    </message>
    <message>
        <source>was exported, but not whole, to</source>
        <translation>exporterades, men inte helt, till</translation>
    </message>
</context>
<context>
    <name>BrelvantaDockWidget</name>
    <message>
        <source>Export As Excel/CSV</source>
        <translation>Exportera som Excel/CSV</translation>
    </message>
</context>
<context>
    <name>BrelvantaHelp</name>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>The help file is not installed.
%1</source>
        <translation>Hjälpfilen är inte installerad.
%1</translation>
    </message>
    <message>
        <source>The help file could not be opened.
%1</source>
        <translation>Det gick inte att öppna hjälpfilen.
%1</translation>
    </message>
    <message>
        <source>No program on this computer could show the help page. The help pages are in the folder:
%1

Open %2 there with a web browser.</source>
        <translation>Inget program på den här datorn kunde visa hjälpsidan. Hjälpsidorna finns i mappen:
%1

Öppna %2 där med en webbläsare.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Orsak: %1</translation>
    </message>
    <message>
        <source>Opening the help page %1 in the web browser...</source>
        <translation>Hjälpsidan %1 öppnas i webbläsaren...</translation>
    </message>
</context>
<context>
    <name>BrelvantaMainWindow</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Rensa allt</translation>
    </message>
    <message>
        <source>Measurements data will be deleted.
Are you sure you want to continue?</source>
        <translation>Mätdata kommer att raderas.
Vill du verkligen fortsätta?</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>Alla objekt raderade.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>Mappnamn</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid folder name. A folder name must not be empty, &quot;.&quot; or &quot;..&quot;, and must not contain &quot;/&quot;.</source>
        <translation>&quot;%1&quot; är inte ett giltigt mappnamn. Ett mappnamn får inte vara tomt, &quot;.&quot; eller &quot;..&quot; och får inte innehålla &quot;/&quot;.</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Skapa mapp</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Byt namn på mapp</translation>
    </message>
    <message>
        <source>&apos; already exists. Choose a different folder name</source>
        <translation>&apos; finns redan. Välj ett annat mappnamn</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>Det gick inte att byta namn på mappen.</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>Ta bort mapp</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be removed.</source>
        <translation>Mappen &apos;%1&apos; kan inte tas bort.</translation>
    </message>
    <message>
        <source>Could not remove the specified folder!</source>
        <translation>Det gick inte att ta bort den angivna mappen!</translation>
    </message>
    <message>
        <source>About Brelvanta</source>
        <translation>Om Brelvanta</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Licensavtal</translation>
    </message>
    <message>
        <source>This software is licensed for use with the microscopes and cameras it is supplied with. You may install it on the computers that operate them.

The software is provided as is, without warranty of any kind. Measured values depend on the calibration chosen by the user.

By choosing &quot;I Agree&quot; you accept these terms.</source>
        <translation>Denna programvara är licensierad för användning med de mikroskop och kameror som den levereras med. Du får installera den på de datorer som styr dem.

Programvaran tillhandahålls i befintligt skick, utan garantier av något slag. Uppmätta värden beror på den kalibrering som användaren har valt.

Genom att välja &quot;Jag godkänner&quot; accepterar du dessa villkor.</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Jag godkänner</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: Uncalibrated</source>
        <translation>Kalibrerad pixelstorlek: okalibrerad</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Kalibrerad pixelstorlek: </translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Förstoring: </translation>
    </message>
    <message>
        <source>Predefined 300x</source>
        <translation>Fördefinierad 300x</translation>
    </message>
    <message>
        <source>Predefined 200x</source>
        <translation>Fördefinierad 200x</translation>
    </message>
    <message>
        <source>Predefined 100x</source>
        <translation>Fördefinierad 100x</translation>
    </message>
    <message>
        <source>Predefined 50x</source>
        <translation>Fördefinierad 50x</translation>
    </message>
    <message>
        <source>Predefined 30x</source>
        <translation>Fördefinierad 30x</translation>
    </message>
    <message>
        <source>Predefined 20x</source>
        <translation>Fördefinierad 20x</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>Standardkalibreringen på 1 mm justeras med 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> för aktuell kalibrering.</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Aktuell förstoring:</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Förstoring</translation>
    </message>
    <message>
        <source>Enter magnification</source>
        <translation>Ange förstoring</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>En förstoring med det namnet finns redan, välj ett annat namn.</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>Rita en linje och ange det verkliga avståndet för att kalibrera.</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>Välj ett objekt med vänster musknapp.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fel!</translation>
    </message>
    <message>
        <source>The lens correction could not be switched on.</source>
        <translation>Objektivkorrigeringen kunde inte slås på.</translation>
    </message>
    <message>
        <source>No Magnification</source>
        <translation>Ingen förstoring</translation>
    </message>
    <message>
        <source>The image is not calibrated.</source>
        <translation>Bilden är inte kalibrerad.</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>Förstoring: inte vald</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.
Changes made in this session will not be kept.</source>
        <translation>Inställningsfilen %1 kan inte skrivas.
Ändringar under denna session sparas inte.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.
The window, folders, font and magnifications of this session will not be kept.</source>
        <translation>Inställningarna kunde inte sparas i %1.
Fönstret, mapparna, teckensnittet och förstoringarna från denna session sparas inte.</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Stäng helskärm</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Enhetsnamn: </translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digital zoom</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruktioner</translation>
    </message>
    <message>
        <source>Exit Brelvanta</source>
        <translation>Avsluta Brelvanta</translation>
    </message>
    <message>
        <source>Unsaved Measurements data will be erased.
Are you sure you want to close?</source>
        <translation>Osparade mätdata raderas.
Vill du verkligen stänga?</translation>
    </message>
    <message>
        <source>Unsaved Measurements will be erased.
Are you sure you want to continue?</source>
        <translation>Osparade mätningar raderas.
Vill du verkligen fortsätta?</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Digital zoom: </translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>Panorera bilden med vänster musknapp.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a picture nor a document the program opens.</source>
        <translation>&apos;%1&apos; är varken en bild eller ett dokument som programmet öppnar.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Namnlös</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>Format: </translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Det finns ingen livebild att ta!</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Spara kopia som</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>&apos; already exist in the current directory. Do you want to overwrite it?</source>
        <translation>&apos; finns redan i den aktuella mappen. Vill du skriva över den?</translation>
    </message>
    <message>
        <source>There is no freezed image.
This function requires live image to be freezed first</source>
        <translation>Det finns ingen fryst bild.
Den här funktionen kräver att livebilden fryses först</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Skrivaren kunde inte startas.</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Enhet: </translation>
    </message>
    <message>
        <source>, 
Image resolution: </source>
        <translation>, 
Bildupplösning: </translation>
    </message>
    <message>
        <source>The image comparison window is not available yet.</source>
        <translation>Fönstret för bildjämförelse är inte tillgängligt ännu.</translation>
    </message>
    <message>
        <source>The overlay window is not available yet.</source>
        <translation>Överlagringsfönstret är inte tillgängligt ännu.</translation>
    </message>
    <message>
        <source>The live comparison window is not available yet.</source>
        <translation>Fönstret för livejämförelse är inte tillgängligt ännu.</translation>
    </message>
    <message>
        <source>The DXF window is not available yet.</source>
        <translation>DXF-fönstret är inte tillgängligt ännu.</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Intervallvisning</translation>
    </message>
    <message>
        <source>DXF Edit and Overlay</source>
        <translation>DXF-redigering och överlagring</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>Den inlästa bilden måste ha samma storlek som livebilden </translation>
    </message>
    <message>
        <source>Loaded data files </source>
        <translation>Datafiler inlästa </translation>
    </message>
    <message>
        <source>Loading data files... </source>
        <translation>Läser in datafiler... </translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Välj enhet</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Avsluta helskärm</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>Räkna objekt genom att klicka på dem.</translation>
    </message>
    <message>
        <source>Audio Note</source>
        <translation>Ljudanteckning</translation>
    </message>
    <message>
        <source>The audio note could not be recorded.

%1</source>
        <translation>Ljudanteckningen kunde inte spelas in.

%1</translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in Brelvanta
Save the image using the BRELVANTA Software and then put it into report</source>
        <translation>Bilden kan inte läggas till i en rapport eftersom den inte sparades i Brelvanta
Spara bilden med BRELVANTA-programmet och lägg sedan till den i rapporten</translation>
    </message>
    <message>
        <source>Open Overlay File</source>
        <translation>Öppna överläggsfil</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Bilden kunde inte läsas in.</translation>
    </message>
    <message>
        <source>Measurement Table</source>
        <translation>Mättabell</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>Distorsionskorrigering</translation>
    </message>
    <message>
        <source>Distortion correction needs a camera head: the correction is made for the lens the head reports, at its lowest magnification.

Connect the camera head and try again.</source>
        <translation>Distorsionskorrigeringen kräver ett kamerahuvud: korrigeringen görs för det objektiv som huvudet anger, vid dess lägsta förstoring.

Anslut kamerahuvudet och försök igen.</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>Kameraegenskaper</translation>
    </message>
    <message>
        <source>Camera Properties: exposure and white balance of the capillaroscope camera</source>
        <translation>Kameraegenskaper: exponering och vitbalans för kapillaroskopkameran</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: only picture files open here, not folders.</source>
        <translation>”%1” kan inte öppnas: här öppnas bara bildfiler, inte mappar.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: only pictures open here (JPEG, PNG, BMP and TIFF files).</source>
        <translation>”%1” kan inte öppnas: här öppnas bara bilder (JPEG-, PNG-, BMP- och TIFF-filer).</translation>
    </message>
    <message>
        <source>This picture holds more measurements than the table can show.
The first %1 rows are shown; %2 rows were left out.</source>
        <translation>Bilden innehåller fler mätningar än tabellen kan visa.
De första %1 raderna visas; %2 rader utelämnades.</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>inget tal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a length unit</source>
        <translation>&quot;%1&quot; är ingen längdenhet</translation>
    </message>
    <message>
        <source>not above zero</source>
        <translation>inte större än noll</translation>
    </message>
    <message>
        <source>outside the accepted range from %1 to %2</source>
        <translation>utanför det tillåtna intervallet %1 till %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 %3 (%4)</source>
        <translation>&quot;%1&quot;: %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Förstoringar</translation>
    </message>
    <message>
        <source>The settings file holds calibrations that cannot be used. These magnifications are uncalibrated until they are calibrated again:

%1</source>
        <translation>Inställningsfilen innehåller kalibreringar som inte kan användas. Dessa förstoringar är okalibrerade tills de kalibreras igen:

%1</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Okalibrerad</translation>
    </message>
    <message>
        <source>The program restarts in the new language...</source>
        <translation>Programmet startar om på det nya språket...</translation>
    </message>
    <message>
        <source>No copy of the file as it was could be kept: %1</source>
        <translation>Ingen kopia av filen som den var kunde sparas: %1</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1</source>
        <translation>Filen som den var sparas som %1</translation>
    </message>
    <message>
        <source>The settings file %1 held damaged values; these settings are back at their defaults:</source>
        <translation>Inställningsfilen %1 innehöll skadade värden; dessa inställningar har återgått till sina standardvärden:</translation>
    </message>
    <message>
        <source>Damaged Settings</source>
        <translation>Skadade inställningar</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF)</source>
        <translation>Bilder (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF)</translation>
    </message>
    <message>
        <source>DXF Drawing (*.dxf *.DXF)</source>
        <translation>DXF-ritning (*.dxf *.DXF)</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>Bilder (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Bilder (*.jpg *.jpeg *.JPEG *.JPG);;Bilder (*.bmp *.BMP);;Bilder (*.tif *.tiff *.TIF *.TIFF);;Bilder (*.png *.PNG)</translation>
    </message>
    <message>
        <source>Please wait while the calibration is in progress..</source>
        <translation>Vänta medan kalibreringen pågår..</translation>
    </message>
    <message>
        <source>The lens correction maps could not be saved to %1: %2

The live picture is corrected from the maps in memory for now; switching the correction on again makes and saves them anew.</source>
        <translation>Objektivkorrigeringens kartor kunde inte sparas i %1: %2

Livebilden korrigeras tills vidare med kartorna i minnet; när korrigeringen slås på igen skapas och sparas de på nytt.</translation>
    </message>
    <message>
        <source>The magnifications could not be saved in %1.
They are kept until the program ends, and saved again then.</source>
        <translation>Förstoringarna kunde inte sparas i %1.
De behålls tills programmet avslutas och sparas då på nytt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created in %2: %3</source>
        <translation>Mappen ”%1” kunde inte skapas i %2: %3</translation>
    </message>
    <message>
        <source>a file of that name exists already.</source>
        <translation>en fil med det namnet finns redan.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder &apos;%1&apos; and all its contents?

It holds %2 file(s) and %3 folder(s).</source>
        <translation>Vill du verkligen ta bort mappen &apos;%1&apos; och allt dess innehåll?

Den innehåller %2 fil(er) och %3 mapp(ar).</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>The damaged values could not be taken out of the file: %1</source>
        <translation>De skadade värdena kunde inte tas bort ur filen: %1</translation>
    </message>
    <message>
        <source>Measurements Saved</source>
        <translation>Mätningar sparade</translation>
    </message>
    <message>
        <source>The system ended the program while measurements were not saved.
They were saved with the picture as
%1</source>
        <translation>Systemet avslutade programmet medan mätningar inte var sparade.
De sparades med bilden som
%1</translation>
    </message>
    <message>
        <source>Measurements Not Saved</source>
        <translation>Mätningar inte sparade</translation>
    </message>
    <message>
        <source>The system ended the program while measurements were not saved.
They could not be saved:
%1</source>
        <translation>Systemet avslutade programmet medan mätningar inte var sparade.
De kunde inte sparas:
%1</translation>
    </message>
    <message>
        <source>A copy is still running:
%1

Stop it and close? Nothing of the unfinished copy is kept. Cancel lets it finish.</source>
        <translation>En kopiering pågår fortfarande:
%1

Stoppa den och stänga? Inget av den ofullständiga kopian behålls. Avbryt låter den slutföras.</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Byt språk</translation>
    </message>
    <message>
        <source>A copy is still running:
%1

Stop it and restart in the new language? Nothing of the unfinished copy is kept. Cancel lets it finish and keeps the language.</source>
        <translation>En kopiering pågår fortfarande:
%1

Stoppa den och starta om på det nya språket? Inget av den ofullständiga kopian behålls. Avbryt låter den slutföras och behåller språket.</translation>
    </message>
    <message>
        <source>The report&apos;s ID, name and notes are not kept when the program restarts in the new language.
Restart now? Cancel keeps the report and the language.</source>
        <translation>Rapportens ID, namn och anteckningar behålls inte när programmet startar om på det nya språket.
Starta om nu? Avbryt behåller rapporten och språket.</translation>
    </message>
    <message>
        <source>The picture folder %1 is not there: the drive or network share that holds it may not be connected. Choose a folder in the folder tree.</source>
        <translation>Bildmappen %1 finns inte: enheten eller nätverksresursen där den ligger är kanske inte ansluten. Välj en mapp i mappträdet.</translation>
    </message>
    <message>
        <source>No picture folder is chosen. Choose one in the folder tree.</source>
        <translation>Ingen bildmapp är vald. Välj en i mappträdet.</translation>
    </message>
    <message>
        <source>Picture Folder</source>
        <translation>Bildmapp</translation>
    </message>
    <message>
        <source>The picture folder %1 is not there: the drive or network share that holds it may not be connected.

It stays the picture folder, and is opened at the next start when it is there. Until a folder is chosen in the folder tree, no picture, video or audio note is saved.</source>
        <translation>Bildmappen %1 finns inte: enheten eller nätverksresursen där den ligger är kanske inte ansluten.

Den förblir bildmappen och öppnas vid nästa start om den finns. Tills en mapp väljs i mappträdet sparas inga bilder, videor eller ljudanteckningar.</translation>
    </message>
    <message>
        <source>The overlay window&apos;s picture</source>
        <translation>Överlagringsfönstrets bild</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.</source>
        <translation>Inställningsfilen %1 var skadad.</translation>
    </message>
    <message>
        <source>These damaged lines named no setting and were taken out: %1</source>
        <translation>Dessa skadade rader angav ingen inställning och togs bort: %1</translation>
    </message>
    <message>
        <source>These damaged lines were mended, nothing in them is lost: %1</source>
        <translation>Dessa skadade rader har lagats, inget i dem har gått förlorat: %1</translation>
    </message>
    <message>
        <source>A file is still being written:
%1

Stop it and close? It is not written, and a file of that name keeps what it had. Cancel lets it finish.</source>
        <translation>En fil skrivs fortfarande:
%1

Stoppa och stänga? Den skrivs inte, och en fil med det namnet behåller sitt innehåll. Avbryt låter den bli klar.</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1:
%2</source>
        <translation>PDF-filen kunde inte skrivas till %1:
%2</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Spara bild</translation>
    </message>
    <message>
        <source>The measurements are still being saved in
%1

This goes on once the file is in place. Cancel goes back to the window while the save goes on.</source>
        <translation>Mätningarna sparas fortfarande i
%1

Det fortsätter när filen är på plats. Avbryt går tillbaka till fönstret medan sparandet fortsätter.</translation>
    </message>
    <message>
        <source>A file is still being written:
%1

Stop it and restart in the new language? It is not written, and a file of that name keeps what it had. Cancel lets it finish and keeps the language.</source>
        <translation>En fil skrivs fortfarande:
%1

Stoppa den och starta om på det nya språket? Den skrivs inte, och en fil med det namnet behåller sitt innehåll. Avbryt låter den bli klar och behåller språket.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>och %1 till</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2
The program goes on without the settings it holds, and writes nothing over it until it ends.</source>
        <translation>Inställningsfilen %1 kunde inte läsas: %2
Programmet fortsätter utan inställningarna i den och skriver inget över den förrän det avslutas.</translation>
    </message>
    <message>
        <source>A change of the settings file %1 was made without waiting for its lock: %2
A change another running copy of the program makes at the same time may be lost. Further changes do not wait for it.</source>
        <translation>En ändring av inställningsfilen %1 gjordes utan att vänta på dess lås: %2
En ändring som en annan körande kopia av programmet gör samtidigt kan gå förlorad. Följande ändringar väntar inte på det.</translation>
    </message>
    <message>
        <source>More settings files not named here: %1. The log names them.</source>
        <translation>Fler inställningsfiler som inte nämns här: %1. Loggen nämner dem.</translation>
    </message>
    <message>
        <source>Settings Files</source>
        <translation>Inställningsfiler</translation>
    </message>
    <message>
        <source>The copy ended before you answered, and is kept whole. Close again to exit.</source>
        <translation>Kopieringen blev klar innan du svarade och behålls hel. Stäng igen för att avsluta.</translation>
    </message>
</context>
<context>
    <name>BrelvantaMeasurementsHandler</name>
    <message>
        <source>Ratio</source>
        <translation>Förhållande</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Du måste ange ett avstånd större än noll.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>Exporten misslyckades!</translation>
    </message>
    <message>
        <source>No Measurements to Export!</source>
        <translation>Inga mätningar att exportera!</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Exportera Excel som</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Excel-fil (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>Exportfel!</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>Det gick inte att exportera Excel-bladet! Excel är troligen inte installerat!
 Vill du exportera som CSV?</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>Det gick inte att exportera CSV-bladet!</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>Förstoring: 	 Ingen förstoring</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>Förstoring: 	</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>Titel: 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>Upplösning: 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>Enhet: 	</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV-fil (*.csv)</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mappen %1 finns inte.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 är ingen mapp.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>Det går inte att skriva i mappen %1.</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet!</source>
        <translation>Det gick inte att exportera Excel-bladet!</translation>
    </message>
</context>
<context>
    <name>BrelvantaMeasurementsSegment</name>
    <message>
        <source>pixels</source>
        <translation>pixlar</translation>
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
        <translation>tum</translation>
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
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Omkrets</translation>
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
        <translation>st</translation>
    </message>
</context>
<context>
    <name>BrelvantaMessageBox</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Visa inte detta meddelande igen</translation>
    </message>
</context>
<context>
    <name>BrelvantaPicturesLoader</name>
    <message>
        <source>at %1 × %2 pixels it is too large for a thumbnail.</source>
        <translation>med %1 × %2 pixlar är den för stor för en miniatyr.</translation>
    </message>
</context>
<context>
    <name>BrelvantaRectangleOverlay</name>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
</context>
<context>
    <name>BrelvantaRulerOverlay</name>
    <message>
        <source>Ruler</source>
        <translation>Linjal</translation>
    </message>
</context>
<context>
    <name>BrelvantaSceneHandler</name>
    <message>
        <source>Image Saved!</source>
        <translation>Bilden sparad!</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
</context>
<context>
    <name>BrelvantaSettings</name>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>BRELVANTA Preferences</source>
        <translation>BRELVANTA-inställningar</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metriska</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Brittiska enheter</translation>
    </message>
    <message>
        <source>Latest First</source>
        <translation>Senaste först</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allmänna inställningar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Sort Icons</source>
        <translation>Sortera ikoner</translation>
    </message>
    <message>
        <source>Hide Delete Messages</source>
        <translation>Dölj borttagningsmeddelanden</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Välj färg</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Ändra färg</translation>
    </message>
    <message>
        <source>Change Font and Color</source>
        <translation>Ändra teckensnitt och färg</translation>
    </message>
    <message>
        <source>1:Lowest Scale to 3:Highest Scale</source>
        <translation>1: minsta skala till 3: största skala</translation>
    </message>
    <message>
        <source>Crosshair scale</source>
        <translation>Hårkorsets skala</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Auto Snap for measurements</source>
        <translation>Automatisk fästning för mätningar</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Visa/Dölj</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>Ändra:</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>Räknekategorier</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Mätinställningar</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Linjetjocklek</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>Färg på överlagringsmönster:</translation>
    </message>
    <message>
        <source>Color of Measurement Lines and Drawings</source>
        <translation>Färg på mätlinjer och ritningar</translation>
    </message>
    <message>
        <source>Color and Font of Measurement Text</source>
        <translation>Färg och teckensnitt för mättext</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Video Recording Time Limit</source>
        <translation>Tidsgräns för videoinspelning</translation>
    </message>
    <message>
        <source>Video and Image Settings</source>
        <translation>Video- och bildinställningar</translation>
    </message>
    <message>
        <source>Image name prefix</source>
        <translation>Prefix för bildnamn</translation>
    </message>
    <message>
        <source>Change image format</source>
        <translation>Ändra bildformat</translation>
    </message>
    <message>
        <source>Save Auto Focus Stacking Images</source>
        <translation>Spara bilder från automatisk fokusstapling</translation>
    </message>
    <message>
        <source>Ultra, 22 Images (Slow)</source>
        <translation>Ultra, 22 bilder (långsam)</translation>
    </message>
    <message>
        <source>High, 16 Images</source>
        <translation>Hög, 16 bilder</translation>
    </message>
    <message>
        <source>Medium, 10 Images</source>
        <translation>Medel, 10 bilder</translation>
    </message>
    <message>
        <source>Low, 6 Images (Fast)</source>
        <translation>Låg, 6 bilder (snabb)</translation>
    </message>
    <message>
        <source>High: More images are captured within specified depth of field.Processing time is high.</source>
        <translation>Hög: Fler bilder tas inom angivet skärpedjup. Bearbetningen tar lång tid.</translation>
    </message>
    <message>
        <source>Low:Less images are captured with specified depth of field. Processing time is shorter.</source>
        <translation>Låg: Färre bilder tas inom angivet skärpedjup. Bearbetningen går fortare.</translation>
    </message>
    <message>
        <source>Focus Stack Settings</source>
        <translation>Inställningar för fokusstapling</translation>
    </message>
    <message>
        <source>Automated Focus Stacking Levels</source>
        <translation>Nivåer för automatisk fokusstapling</translation>
    </message>
    <message>
        <source>Enable Password</source>
        <translation>Aktivera lösenord</translation>
    </message>
    <message>
        <source>Enable password for camera controls</source>
        <translation>Aktivera lösenord för kamerakontroller</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Ändra lösenord</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Lösenordsinställningar</translation>
    </message>
    <message>
        <source>Camera Controls Password</source>
        <translation>Lösenord för kamerakontroller</translation>
    </message>
    <message>
        <source>Change Camera Controls Password</source>
        <translation>Ändra lösenord för kamerakontroller</translation>
    </message>
    <message>
        <source>~%1MB Size</source>
        <translation>~%1 MB</translation>
    </message>
    <message>
        <source>~%1GB Size</source>
        <translation>~%1 GB</translation>
    </message>
    <message>
        <source>The preferences could not be saved in %1.</source>
        <translation>Inställningarna kunde inte sparas i %1.</translation>
    </message>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>Lösenorden stämmer inte överens! Försök igen!</translation>
    </message>
    <message>
        <source>Passwords doesn&apos;t match!</source>
        <translation>Lösenorden stämmer inte överens!</translation>
    </message>
</context>
<context>
    <name>BrelvantaVideoWrite</name>
    <message>
        <source>the video encoder cannot write this file</source>
        <translation>videokodaren kan inte skriva den här filen</translation>
    </message>
    <message>
        <source>the file cannot grow</source>
        <translation>filen kan inte växa</translation>
    </message>
    <message>
        <source>%1 (%2 MB free on the disk; the next frames and the file&apos;s index need %3 MB)</source>
        <translation>%1 (%2 MB ledigt på disken; nästa bildrutor och filens index behöver %3 MB)</translation>
    </message>
    <message>
        <source>no frame came from the camera</source>
        <translation>ingen bildruta kom från kameran</translation>
    </message>
    <message>
        <source>the file holds %1 of %2 frames</source>
        <translation>filen innehåller %1 av %2 bildrutor</translation>
    </message>
    <message>
        <source>the video encoder takes frames of at most %1 × %1 pixels; the camera&apos;s are %2 × %3</source>
        <translation>videokodaren tar emot bildrutor på högst %1 × %1 pixlar; kamerans är %2 × %3</translation>
    </message>
</context>
<context>
    <name>CameraCaptureBox</name>
    <message>
        <source>Play/Pause [Space]</source>
        <translation>Spela/Paus [Mellanslag]</translation>
    </message>
    <message>
        <source>Save as Copy [Ctrl+A]</source>
        <translation>Spara som kopia [Ctrl+A]</translation>
    </message>
    <message>
        <source>Save Image [F10]</source>
        <translation>Spara bild [F10]</translation>
    </message>
    <message>
        <source>Capture Image [F11]</source>
        <translation>Ta bild [F11]</translation>
    </message>
    <message>
        <source>Record Audio [F1]</source>
        <translation>Spela in ljud [F1]</translation>
    </message>
    <message>
        <source>Capture Video [F9]</source>
        <translation>Spela in video [F9]</translation>
    </message>
    <message>
        <source>Stop Recording [F1]</source>
        <translation>Stoppa inspelningen [F1]</translation>
    </message>
</context>
<context>
    <name>CameraControl</name>
    <message>
        <source>Camera Control</source>
        <translation>Kamerastyrning</translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation>Kamerainställning</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>Working Distance</source>
        <translation>Arbetsavstånd</translation>
    </message>
    <message>
        <source>DefaultValue is 230mm. Check Help for more information!</source>
        <translation>Standardvärdet är 230 mm. Se hjälpen för mer information!</translation>
    </message>
    <message>
        <source>Lens Distortion Correction</source>
        <translation>Korrigering av linsdistorsion</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Skärmstorlek</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Default Screen Size is 24 Inch. Check Help for more information!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Standardskärmstorleken är 24 tum. Se hjälpen för mer information!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Macro Lens</source>
        <translation>Makrolins</translation>
    </message>
    <message>
        <source>Change Lens</source>
        <translation>Byt lins</translation>
    </message>
    <message>
        <source>No Lens</source>
        <translation>Ingen lins</translation>
    </message>
    <message>
        <source>+1 Lens</source>
        <translation>+1-lins</translation>
    </message>
    <message>
        <source>+2 Lens</source>
        <translation>+2-lins</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>+3-lins</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>+5-lins</translation>
    </message>
    <message>
        <source>Select Camera</source>
        <translation>Välj kamera</translation>
    </message>
    <message>
        <source>No Brelvanta Camera Detected!!</source>
        <translation>Ingen Brelvanta-kamera hittades!!</translation>
    </message>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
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
        <translation>Slå på/av korrigering av linsdistorsion</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>PÅ</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Tum</translation>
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
        <translation>Slå på/av autofokus</translation>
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
        <translation>Minska zoom</translation>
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
        <translation>Öka zoom</translation>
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
        <translation>Bländare</translation>
    </message>
    <message>
        <source>Decrease Iris</source>
        <translation>Minska bländare</translation>
    </message>
    <message>
        <source>Increase Iris</source>
        <translation>Öka bländare</translation>
    </message>
    <message>
        <source>Increase Focus</source>
        <translation>Öka fokus</translation>
    </message>
    <message>
        <source>Decrease Focus</source>
        <translation>Minska fokus</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Vitbalans</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Varm</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Kall</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>Ett tryck</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Auto Brightness</source>
        <translation>Automatisk ljusstyrka</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Brightness</source>
        <translation>Slå på/av automatisk ljusstyrka</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Exp.</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>Minska exponering</translation>
    </message>
    <message>
        <source>Increase Exposure</source>
        <translation>Öka exponering</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Slutare</translation>
    </message>
    <message>
        <source>Decrease Shutter</source>
        <translation>Minska slutare</translation>
    </message>
    <message>
        <source>Increase Shutter</source>
        <translation>Öka slutare</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>Decrease Gain</source>
        <translation>Minska förstärkning</translation>
    </message>
    <message>
        <source>Increase Gain</source>
        <translation>Öka förstärkning</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Förinställningar</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Förinställning 2</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Förinställning 5</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Förinställning 4</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Förinställning 3</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Förinställning 1</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 2 for Focus Stacking</source>
        <translation>Slå på/av förinställning 2 för fokusstapling</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 1 for Focus Stacking</source>
        <translation>Slå på/av förinställning 1 för fokusstapling</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 3 for Focus Stacking</source>
        <translation>Slå på/av förinställning 3 för fokusstapling</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 4 for Focus Stacking</source>
        <translation>Slå på/av förinställning 4 för fokusstapling</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 5 for Focus Stacking</source>
        <translation>Slå på/av förinställning 5 för fokusstapling</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Spara förinställning</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Sparat!</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Hide Camera Controls</source>
        <translation>Dölj kamerastyrning</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Koppla från kameran</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>+5 Lens</source>
        <translation>+5-lins</translation>
    </message>
    <message>
        <source>+10 Lens</source>
        <translation>+10-lins</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>+3-lins</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Förinställningar</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Förinställningen kunde inte sparas.</translation>
    </message>
</context>
<context>
    <name>CameraControlsLock</name>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>Lösenorden matchar inte! Försök igen!</translation>
    </message>
</context>
<context>
    <name>CameraControlsPassword</name>
    <message>
        <source>Camera Controls Login</source>
        <translation>Inloggning kamerastyrning</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>BRELVANTA Camera Controls Login</source>
        <translation>BRELVANTA Inloggning kamerastyrning</translation>
    </message>
    <message>
        <source>Type Password:</source>
        <translation>Ange lösenord:</translation>
    </message>
    <message>
        <source>Wrong Password! If you forgot your password, contact Brelvanta!</source>
        <translation>Fel lösenord! Om du har glömt ditt lösenord, kontakta Brelvanta!</translation>
    </message>
    <message>
        <source>Password should not contain empty space!</source>
        <translation>Lösenordet får inte innehålla mellanslag!</translation>
    </message>
    <message>
        <source>Password should not be empty!</source>
        <translation>Lösenordet får inte vara tomt!</translation>
    </message>
    <message>
        <source>The password could not be saved.</source>
        <translation>Lösenordet kunde inte sparas.</translation>
    </message>
    <message>
        <source>The stored password is missing or damaged. Type the master password:</source>
        <translation>Det sparade lösenordet saknas eller är skadat. Skriv huvudlösenordet:</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustment</name>
    <message>
        <source>Adjust Image</source>
        <translation>Justera bild</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustmentVideo</name>
    <message>
        <source>Video Adjustment</source>
        <translation>Videojustering</translation>
    </message>
</context>
<context>
    <name>ControlPassword</name>
    <message>
        <source>Camera Controls Password</source>
        <translation>Lösenord för kamerastyrning</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Set Camera Controls Password:</source>
        <translation>Ange lösenord för kamerastyrning:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation>Upprepa lösenord:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ange</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>CountingForm</name>
    <message>
        <source>Counting</source>
        <translation>Räkning</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>Typsnitt och färg</translation>
    </message>
</context>
<context>
    <name>DXFImage</name>
    <message>
        <source>Read Error!</source>
        <translation>Läsfel!</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>Den aktuella filen kunde inte öppnas!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fel!</translation>
    </message>
    <message>
        <source>The graticule picture could not be saved:</source>
        <translation>Hårkorsbilden kunde inte sparas:</translation>
    </message>
</context>
<context>
    <name>DXFScene</name>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ändra storlek</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tjocklek</translation>
    </message>
    <message>
        <source>Show/Hide Text</source>
        <translation>Visa/dölj text</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>Typsnitt och färg</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Ändra text</translation>
    </message>
    <message>
        <source>Rescale</source>
        <translation>Skala om</translation>
    </message>
    <message>
        <source>Scale Value</source>
        <translation>Skalvärde</translation>
    </message>
    <message>
        <source>Drawing Thickness</source>
        <translation>Ritningens tjocklek</translation>
    </message>
    <message>
        <source>Thickness Value</source>
        <translation>Tjockleksvärde</translation>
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
        <translation>DXF-tröskling</translation>
    </message>
    <message>
        <source>Auto Thresholding</source>
        <translation>Automatisk tröskling</translation>
    </message>
    <message>
        <source>Manual Thresholding</source>
        <translation>Manuell tröskling</translation>
    </message>
    <message>
        <source>Filter Strength</source>
        <translation>Filterstyrka</translation>
    </message>
    <message>
        <source>Lower Threshold Pixel Value</source>
        <translation>Nedre tröskel (pixelvärde)</translation>
    </message>
    <message>
        <source>Higher Threshold Pixel Value</source>
        <translation>Övre tröskel (pixelvärde)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
</context>
<context>
    <name>DeviceAudioSource</name>
    <message>
        <source>The audio input &quot;%1&quot; could not be started.</source>
        <translation>Ljudingången ”%1” kunde inte startas.</translation>
    </message>
    <message>
        <source>The audio input &quot;%1&quot; stopped delivering sound.</source>
        <translation>Ljudingången ”%1” slutade leverera ljud.</translation>
    </message>
</context>
<context>
    <name>DeviceResolutionDialog</name>
    <message>
        <source>Device Resolution</source>
        <translation>Enhetens upplösning</translation>
    </message>
    <message>
        <source>Ultra HD resolution (3840 x 2160) at 25 FPS</source>
        <translation>Ultra HD-upplösning (3840 x 2160) med 25 FPS</translation>
    </message>
    <message>
        <source>Full HD resolution (1920 x 1080) at 60 FPS</source>
        <translation>Full HD-upplösning (1920 x 1080) med 60 FPS</translation>
    </message>
    <message>
        <source>HD resolution (1280 x 720) at 60 FPS</source>
        <translation>HD-upplösning (1280 x 720) med 60 FPS</translation>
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
        <translation>Anteckningstext</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Ange anteckningstext: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DxfDrawingWriter</name>
    <message>
        <source>its entities %1;</source>
        <translation>dess objekt %1;</translation>
    </message>
    <message>
        <source>its layers, units, version and other settings. The drawing is saved as this window shows it.</source>
        <translation>dess lager, enheter, version och övriga inställningar. Ritningen sparas så som det här fönstret visar den.</translation>
    </message>
    <message>
        <source>%1 was changed, moved or removed since it was opened.</source>
        <translation>%1 har ändrats, flyttats eller tagits bort sedan den öppnades.</translation>
    </message>
    <message>
        <source>The save can write neither in their own bytes nor as the window shows them these entities of %1:</source>
        <translation>Sparandet kan varken skriva dessa entiteter i %1 i deras egna byte eller som fönstret visar dem:</translation>
    </message>
    <message>
        <source>The save cannot copy %1 as it was opened, so it cannot keep what the window does not show:</source>
        <translation>Sparningen kan inte kopiera %1 som den öppnades och kan därför inte behålla det som fönstret inte visar:</translation>
    </message>
    <message>
        <source>The ENTITIES section of %1 has no end (ENDSEC).</source>
        <translation>Avsnittet ENTITIES i %1 saknar slut (ENDSEC).</translation>
    </message>
    <message>
        <source>%1 holds no ENTITIES section to save into.</source>
        <translation>%1 innehåller inget ENTITIES-avsnitt att spara i.</translation>
    </message>
    <message>
        <source>%1 is larger than 2 GiB, more than a save over it can copy.</source>
        <translation>%1 är större än 2 GiB, mer än en sparning över den kan kopiera.</translation>
    </message>
    <message>
        <source>The save cannot write the edits of these entities of %1 in their own bytes (a plane turned away from the drawing&apos;s, or a point it cannot read), so it writes them anew as the window shows them, without their linetype, lineweight and extended data:</source>
        <translation>Sparandet kan inte skriva ändringarna av dessa objekt i %1 i deras egna byte (ett plan som lutar bort från ritningens eller en punkt som inte kan läsas), så det skriver dem på nytt som fönstret visar dem, utan deras linjetyp, linjebredd och utökade data:</translation>
    </message>
</context>
<context>
    <name>DxfImport</name>
    <message>
        <source>The file could not be opened.</source>
        <translation>Filen kunde inte öppnas.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Filen är tom.</translation>
    </message>
    <message>
        <source>The file is not a DXF drawing in text form.</source>
        <translation>Filen är inte en DXF-ritning i textform.</translation>
    </message>
    <message>
        <source>The file ends before the end of the drawing; it may have been cut short.</source>
        <translation>Filen slutar före ritningens slut; den kan ha blivit avkortad.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Filen kunde inte läsas.</translation>
    </message>
    <message numerus="yes">
        <source>%n entities beyond the limit of one drawing were skipped.</source>
        <translation>
            <numerusform>%n objekt utöver gränsen för en ritning hoppades över.</numerusform>
            <numerusform>%n objekt utöver gränsen för en ritning hoppades över.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values were cut to a size that can be drawn.</source>
        <translation>
            <numerusform>%n värde kortades till en storlek som kan ritas.</numerusform>
            <numerusform>%n värden kortades till en storlek som kan ritas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entities of kinds that cannot be shown were skipped: %1.</source>
        <translation>
            <numerusform>%n objekt av en typ som inte kan visas hoppades över: %1.</numerusform>
            <numerusform>%n objekt av typer som inte kan visas hoppades över: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entities with values that cannot be drawn were skipped: %1.</source>
        <translation>
            <numerusform>%n objekt med värden som inte kan ritas hoppades över: %1.</numerusform>
            <numerusform>%n objekt med värden som inte kan ritas hoppades över: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block references nested deeper than %1 levels were not drawn.</source>
        <translation>
            <numerusform>%n blockreferens nästlad djupare än %1 nivåer ritades inte.</numerusform>
            <numerusform>%n blockreferenser nästlade djupare än %1 nivåer ritades inte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 should hold a group code (a whole number) but reads &quot;%2&quot;: the file is damaged.</source>
        <translation>Rad %1 borde innehålla en gruppkod (ett heltal) men lyder ”%2”: filen är skadad.</translation>
    </message>
    <message>
        <source>Line %1 should hold a number (group %2) but reads &quot;%3&quot;: the file is damaged.</source>
        <translation>Rad %1 borde innehålla ett tal (grupp %2) men lyder ”%3”: filen är skadad.</translation>
    </message>
    <message>
        <source>Line %1 should hold a whole number (group %2) but reads &quot;%3&quot;: the file is damaged.</source>
        <translation>Rad %1 borde innehålla ett heltal (grupp %2) men lyder ”%3”: filen är skadad.</translation>
    </message>
    <message>
        <source>Counts in the file that announce more values than follow them were read as the values that follow: %1.</source>
        <translation>Antal i filen som anger fler värden än som följer har lästs som de värden som följer: %1.</translation>
    </message>
    <message>
        <source>Block references left out when the drawing reached its limit (%1 entities in all, %2 of them drawn by block references): %3.</source>
        <translation>Blockreferenser som utelämnades när ritningen nådde sin gräns (%1 objekt totalt, varav %2 ritade av blockreferenser): %3.</translation>
    </message>
    <message>
        <source>Whole numbers beyond the largest a drawing can hold (2147483647), read as that number: %1.</source>
        <translation>Heltal större än det största en ritning kan rymma (2147483647), lästa som det talet: %1.</translation>
    </message>
    <message>
        <source>Texts shown by their first %1 characters (a save keeps them whole): %2.</source>
        <translation>Texter som visas med sina första %1 tecken (en sparning behåller dem hela): %2.</translation>
    </message>
</context>
<context>
    <name>DxfWindow</name>
    <message>
        <source>Open DXF File</source>
        <translation>Öppna DXF-fil</translation>
    </message>
    <message>
        <source>Save Overlay as DXF/PNG</source>
        <translation>Spara överlägget som DXF/PNG</translation>
    </message>
    <message>
        <source>Save All as PNG</source>
        <translation>Spara allt som PNG</translation>
    </message>
    <message>
        <source>Live/Freeze</source>
        <translation>Live/Frys</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Anpassa till skärmen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Magnification Tracking</source>
        <translation>Följ förstoringen</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerakontroller</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Kalibrerad pixelstorlek: </translation>
    </message>
    <message>
        <source>Reading the drawing...</source>
        <translation>Ritningen läses...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>Läsfel!</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>Den aktuella filen kunde inte öppnas!</translation>
    </message>
    <message>
        <source>DXF File</source>
        <translation>DXF-fil</translation>
    </message>
    <message>
        <source>Choose DXF File</source>
        <translation>Välj DXF-fil</translation>
    </message>
    <message>
        <source>Vector File (*.dxf)</source>
        <translation>Vektorfil (*.dxf)</translation>
    </message>
    <message>
        <source>Erase all!</source>
        <translation>Radera allt!</translation>
    </message>
    <message>
        <source>Drawings will be erased! Are you sure you want to continue?</source>
        <translation>Ritningarna raderas! Vill du verkligen fortsätta?</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fel!</translation>
    </message>
    <message>
        <source>Failed to save DXF file. DXF drawings are empty!</source>
        <translation>DXF-filen kunde inte sparas. DXF-ritningarna är tomma!</translation>
    </message>
    <message>
        <source>Save DXF File</source>
        <translation>Spara DXF-fil</translation>
    </message>
    <message>
        <source>The file could not be saved:</source>
        <translation>Filen kunde inte sparas:</translation>
    </message>
    <message>
        <source>Failed to save DXF file as an Image. DXF drawings are empty!</source>
        <translation>DXF-filen kunde inte sparas som bild. DXF-ritningarna är tomma!</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>Bilden sparad!</translation>
    </message>
    <message>
        <source>Select </source>
        <translation>Markera </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>Rita linje</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polylinje</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>Rita cirkel</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>Rita polygon</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Rita rektangel</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>Rita ellips</translation>
    </message>
    <message>
        <source>Draw Annotation</source>
        <translation>Rita anteckning</translation>
    </message>
    <message>
        <source>Select a DXF file to enable drawings!</source>
        <translation>Välj en DXF-fil för att kunna rita!</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zooma</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Avsluta helskärm</translation>
    </message>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Optisk kantdetektering</translation>
    </message>
    <message>
        <source>Move DXF Items</source>
        <translation>Flytta DXF-objekt</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Flytta vänster</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Flytta höger</translation>
    </message>
    <message>
        <source>DXF File(*.dxf)</source>
        <translation>DXF-fil(*.dxf)</translation>
    </message>
    <message>
        <source>Image(*.png *.PNG)</source>
        <translation>Bild(*.png *.PNG)</translation>
    </message>
    <message>
        <source>All the unsaved drawings will be erased.
Are you sure you want to choose another DXF drawing?</source>
        <translation>Alla osparade ritningar raderas.
Vill du verkligen välja en annan DXF-ritning?</translation>
    </message>
    <message>
        <source>Close DXF Edit and Overlay</source>
        <translation>Stäng DXF-redigering och överlägg</translation>
    </message>
    <message>
        <source>Unsaved drawings will be erased.
Are you sure you want to close?</source>
        <translation>Osparade ritningar raderas.
Vill du verkligen stänga?</translation>
    </message>
    <message>
        <source>Save it anyway?</source>
        <translation>Spara ändå?</translation>
    </message>
    <message>
        <source>The save writes these entities of %1 as what the window shows of them, not as the file has them (a block reference as the lines it draws):</source>
        <translation>Sparningen skriver dessa entiteter i %1 som fönstret visar dem, inte som filen har dem (en blockreferens som de linjer den ritar):</translation>
    </message>
</context>
<context>
    <name>FileCopier</name>
    <message>
        <source>No destination was chosen.</source>
        <translation>Inget mål har valts.</translation>
    </message>
    <message>
        <source>The source and the destination are the same file.</source>
        <translation>Källan och målet är samma fil.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Kopieringen avbröts.</translation>
    </message>
    <message>
        <source>The source changed while it was copied.</source>
        <translation>Källan ändrades medan den kopierades.</translation>
    </message>
</context>
<context>
    <name>FileErrorText</name>
    <message>
        <source>the disk is full. Free some space on it, or choose another disk, and try again.</source>
        <translation>disken är full. Frigör utrymme på den, eller välj en annan disk, och försök igen.</translation>
    </message>
    <message>
        <source>your share of the disk (quota) is used up. Free some space, or choose another disk, and try again.</source>
        <translation>din andel av disken (kvot) är förbrukad. Frigör utrymme, eller välj en annan disk, och försök igen.</translation>
    </message>
    <message>
        <source>the disk is read-only (write-protected). Choose another disk.</source>
        <translation>disken är skrivskyddad. Välj en annan disk.</translation>
    </message>
    <message>
        <source>you do not have permission to change files there. Choose another folder.</source>
        <translation>du har inte behörighet att ändra filer där. Välj en annan mapp.</translation>
    </message>
    <message>
        <source>the file is too large for that disk.</source>
        <translation>filen är för stor för den disken.</translation>
    </message>
    <message>
        <source>the name is too long for that disk.</source>
        <translation>namnet är för långt för den disken.</translation>
    </message>
    <message>
        <source>the disk could not be read or written. Check that it is still connected.</source>
        <translation>disken kunde inte läsas eller skrivas. Kontrollera att den fortfarande är ansluten.</translation>
    </message>
    <message>
        <source>the file or folder does not exist (any more).</source>
        <translation>filen eller mappen finns inte (längre).</translation>
    </message>
    <message>
        <source>too many files are open. Close some programs and try again.</source>
        <translation>för många filer är öppna. Stäng några program och försök igen.</translation>
    </message>
    <message>
        <source>the copy could not be written. Check that the disk is not full and can be written.</source>
        <translation>kopian kunde inte skrivas. Kontrollera att disken inte är full och går att skriva till.</translation>
    </message>
</context>
<context>
    <name>FilePaste</name>
    <message>
        <source>its comment file could not follow it; the picture is now named %1.</source>
        <translation>dess kommentarfil kunde inte följa med; bilden heter nu %1.</translation>
    </message>
    <message>
        <source>no free name was found for it in the folder.</source>
        <translation>inget ledigt namn hittades för den i mappen.</translation>
    </message>
    <message>
        <source>%1 could not be pasted: %2</source>
        <translation>%1 kunde inte klistras in: %2</translation>
    </message>
    <message>
        <source>%1 was copied but could not be removed from its folder.</source>
        <translation>%1 kopierades men kunde inte tas bort från sin mapp.</translation>
    </message>
    <message>
        <source>a folder cannot be pasted into itself.</source>
        <translation>en mapp kan inte klistras in i sig själv.</translation>
    </message>
    <message>
        <source>In %1, these are no files, folders or links and were not copied: %2</source>
        <translation>I %1 är dessa varken filer, mappar eller länkar och kopierades inte: %2</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>The file as it was is unchanged.</source>
        <translation>Filen är oförändrad.</translation>
    </message>
    <message>
        <source>No part of it was left on the disk.</source>
        <translation>Ingen del av den lämnades kvar på disken.</translation>
    </message>
    <message>
        <source>the file is read-only. Save it under another name, or allow changes to it first.</source>
        <translation>filen är skrivskyddad. Spara den under ett annat namn eller tillåt först ändringar i den.</translation>
    </message>
    <message>
        <source>the file could not be written whole.</source>
        <translation>filen kunde inte skrivas i sin helhet.</translation>
    </message>
    <message>
        <source>the file has other names (hard links), which would keep its old content if it were replaced. Save it under another name.</source>
        <translation>filen har andra namn (hårda länkar) som skulle behålla dess gamla innehåll om den ersattes. Spara den under ett annat namn.</translation>
    </message>
    <message>
        <source>the file belongs to a group you are not a member of, which would lose its rights to it if it were replaced. Save it under another name.</source>
        <translation>filen tillhör en grupp som du inte är medlem i, och gruppen skulle förlora sina rättigheter till den om den ersattes. Spara den under ett annat namn.</translation>
    </message>
    <message>
        <source>another program saved a file under this name meanwhile. That file was kept as it is, and nothing of this one was left on the disk.</source>
        <translation>ett annat program sparade under tiden en fil med det här namnet. Den filen behölls som den var, och inget av den här finns kvar på disken.</translation>
    </message>
</context>
<context>
    <name>FocusStackingWidget</name>
    <message>
        <source>Focus Stacking</source>
        <translation>Fokusstapling</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automate Focus Stacking</source>
        <translation>Automatisk fokusstapling</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Manual Focus Stacking</source>
        <translation>Manuell fokusstapling</translation>
    </message>
    <message>
        <source>Clear all Images</source>
        <translation>Rensa alla bilder</translation>
    </message>
    <message>
        <source>Choose images from the folder</source>
        <translation>Välj bilder från mappen</translation>
    </message>
    <message>
        <source>Enhanced Focus Stacking</source>
        <translation>Förbättrad fokusstapling</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Can add a Maximum of 40 Images!</source>
        <translation>Högst 40 bilder kan läggas till!</translation>
    </message>
    <message>
        <source>Color images are only allowed!</source>
        <translation>Endast färgbilder är tillåtna!</translation>
    </message>
    <message>
        <source>Images should have same Size!</source>
        <translation>Bilderna måste ha samma storlek!</translation>
    </message>
    <message>
        <source>Select a minimum of 2 images!!</source>
        <translation>Välj minst 2 bilder!!</translation>
    </message>
    <message>
        <source>Failed to Process. Check Images!!</source>
        <translation>Bearbetningen misslyckades. Kontrollera bilderna!!</translation>
    </message>
    <message>
        <source>Processing....</source>
        <translation>Bearbetar....</translation>
    </message>
    <message>
        <source>Processed!!!</source>
        <translation>Klart!!!</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Öppna bilder</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Alla filer (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Only the first 40 Images are stored!!</source>
        <translation>Endast de första 40 bilderna sparas!!</translation>
    </message>
    <message>
        <source>Auto needs the camera head, and none was found. Stack pictures by hand with Manual.</source>
        <translation>Auto behöver kamerahuvudet, och inget hittades. Stapla bilder för hand med Manuell.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stacked: %2</source>
        <translation>”%1” kan inte staplas: %2</translation>
    </message>
</context>
<context>
    <name>FullVersionMenu</name>
    <message>
        <source>Measurement Menu</source>
        <translation>Mätmeny</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Förstoring</translation>
    </message>
    <message>
        <source>OverLay Menu</source>
        <translation>Överlagringsmeny</translation>
    </message>
    <message>
        <source>Annotation and Count</source>
        <translation>Anteckning och räkning</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Jämför bilder</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Enhetsinställningar</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerakontroller</translation>
    </message>
    <message>
        <source>Focus Stacking</source>
        <translation>Fokusstapling</translation>
    </message>
    <message>
        <source>Predefined Calibrations</source>
        <translation>Fördefinierade kalibreringar</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Bildjustering</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>Distorsionskorrigering</translation>
    </message>
</context>
<context>
    <name>GaugeDialog</name>
    <message>
        <source>GaugeDialog</source>
        <translation>Mätare</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Mätare</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Ange anteckningstext: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>The page does not exist (xdg-open, exit code 2).</source>
        <translation>Sidan finns inte (xdg-open, slutkod 2).</translation>
    </message>
    <message>
        <source>No web browser or other program for web pages was found (xdg-open, exit code 3).</source>
        <translation>Ingen webbläsare eller annat program för webbsidor hittades (xdg-open, slutkod 3).</translation>
    </message>
    <message>
        <source>The program for web pages failed (xdg-open, exit code 4).</source>
        <translation>Programmet för webbsidor misslyckades (xdg-open, slutkod 4).</translation>
    </message>
    <message>
        <source>xdg-open ended with exit code %1.</source>
        <translation>xdg-open avslutades med slutkod %1.</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>Skriv kommentarer här.</translation>
    </message>
</context>
<context>
    <name>ImageComparisonFrame</name>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Rotera åt vänster</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rotera åt höger</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Återställ vy</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Okalibrerad</translation>
    </message>
    <message>
        <source>1 pixel = %1 %2</source>
        <translation>1 pixel = %1 %2</translation>
    </message>
</context>
<context>
    <name>ImageComparisonWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Jämförelsefönster</translation>
    </message>
    <message>
        <source>1 Image</source>
        <translation>1 bild</translation>
    </message>
    <message>
        <source>2 Images</source>
        <translation>2 bilder</translation>
    </message>
    <message>
        <source>4 Images</source>
        <translation>4 bilder</translation>
    </message>
    <message>
        <source>Overlay Images</source>
        <translation>Överlagra bilder</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Sync View</source>
        <translation>Synkronisera vyer</translation>
    </message>
    <message>
        <source>Panorama View</source>
        <translation>Panoramavy</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Spara bild</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Spara en kopia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>Anpassa till vyn</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>Originalstorlek</translation>
    </message>
    <message>
        <source>Lateral displacement</source>
        <translation>Sidoförskjutning</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Återställ vy</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Återställ rotation</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Återställ skala</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Återställ opacitet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be compared.</source>
        <translation>”%1” är ingen bild som kan jämföras.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>”%1” kunde inte läsas: %2</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Bildsammanfogning</translation>
    </message>
    <message>
        <source>Not enough images to perform stitching!</source>
        <translation>Inte tillräckligt många bilder för sammanfogning!</translation>
    </message>
    <message>
        <source>Failed to find similarity between images!</source>
        <translation>Ingen likhet mellan bilderna hittades!</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Spara kopia som</translation>
    </message>
    <message>
        <source>The panorama could not be saved as
%1

%2</source>
        <translation>Panoramat kunde inte sparas som
%1

%2</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>Fel källa!</translation>
    </message>
    <message>
        <source>The picture in view %1</source>
        <translation>Bilden i vy %1</translation>
    </message>
    <message>
        <source>These pictures have nothing in common with the others and are not in the panorama:
%1</source>
        <translation>Dessa bilder har inget gemensamt med de andra och finns inte i panoramat:
%1</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>Bilder (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Bilder (*.jpg *.jpeg *.JPEG *.JPG);;Bilder (*.bmp *.BMP);;Bilder (*.tif *.tiff *.TIF *.TIFF);;Bilder (*.png *.PNG)</translation>
    </message>
    <message>
        <source>Joining the pictures into a panorama</source>
        <translation>Bilderna sammanfogas till ett panorama</translation>
    </message>
    <message>
        <source>Joining the panorama...</source>
        <translation>Panoramat sammanfogas...</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Stop joining the pictures</source>
        <translation>Sluta sammanfoga bilderna</translation>
    </message>
</context>
<context>
    <name>JpegReader</name>
    <message>
        <source>its data ends before the picture does.</source>
        <translation>dess data tar slut innan bilden är hel.</translation>
    </message>
    <message>
        <source>decoding it would take more than the %1 MB its size allows.</source>
        <translation>avkodningen skulle kräva mer än de %1 MB som dess storlek tillåter.</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it.</source>
        <translation>det finns inte tillräckligt med minne för att avkoda den.</translation>
    </message>
    <message>
        <source>its reading was cancelled.</source>
        <translation>läsningen avbröts.</translation>
    </message>
    <message>
        <source>it is coded in more than %1 scans, more passes over its pixels than a picture needs.</source>
        <translation>den är kodad i fler än %1 svep, fler genomgångar av bildpunkterna än en bild behöver.</translation>
    </message>
</context>
<context>
    <name>JpegWriter</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Det finns ingen bild att spara.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; is too long for a JPEG picture.</source>
        <translation>Texten &quot;%1&quot; är för lång för en JPEG-bild.</translation>
    </message>
    <message>
        <source>There is not enough memory to save the picture.</source>
        <translation>Det finns inte tillräckligt med minne för att spara bilden.</translation>
    </message>
    <message>
        <source>The picture is too large to be saved as a JPEG file.</source>
        <translation>Bilden är för stor för att sparas som en JPEG-fil.</translation>
    </message>
</context>
<context>
    <name>LiveComparisonView</name>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
</context>
<context>
    <name>LiveComparisonWidget</name>
    <message>
        <source>Sync View</source>
        <translation>Synkronisera vyer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Fönster för livejämförelse</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>Referensbilden har ett annat format än livebilden! 
Referensbilden kommer att skalas. </translation>
    </message>
    <message>
        <source>Wrong source</source>
        <translation>Fel källa</translation>
    </message>
</context>
<context>
    <name>MailHandoff</name>
    <message>
        <source>Send As Email</source>
        <translation>Skicka som e-post</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fel!</translation>
    </message>
    <message>
        <source>Something has prevented Email to open. Check your default mail!</source>
        <translation>Något hindrade e-postprogrammet från att öppnas. Kontrollera ditt standardprogram för e-post!</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer, so the files cannot be attached to a new message.
Set up an e-mail program as the default for e-mail, or attach the files by hand:
%1</source>
        <translation>Inget e-postprogram är konfigurerat på den här datorn, så filerna kan inte bifogas i ett nytt meddelande.
Ställ in ett e-postprogram som standard för e-post, eller bifoga filerna för hand:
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
        <translation>Välj ett objekt</translation>
    </message>
    <message>
        <source>Change Image View</source>
        <translation>Ändra bildvy</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Förstoringar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mätning</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Öppna bild</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Spara bild</translation>
    </message>
    <message>
        <source>Save Image with Measurements, Annotations etc. [Ctrl+S]||F10</source>
        <translation>Spara bild med mätningar, anteckningar m.m. [Ctrl+S]||F10</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Spara en kopia</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Select Work Folder</source>
        <translation>Välj arbetsmapp</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Skapa rapport</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Förhandsgranska bild</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Skriv ut bild</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Exit Brelvanta</source>
        <translation>Avsluta Brelvanta</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>Identifiera enhet automatiskt</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>Sök enhet automatiskt</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Indataenhet</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Enhetens upplösning</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>Redigera förstoringar</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Visa livebild</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Spela/Paus</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Panorera</translation>
    </message>
    <message>
        <source>Overlay View</source>
        <translation>Överlagrad vy</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Intervallvisning</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Jämför bilder</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Fönster för livejämförelse</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>Jämför live</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>Zooma ut [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>Zooma in [F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Anpassa till skärmen</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F2]</source>
        <translation>Anpassa till skärmen [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>Full bildstorlek</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F5]</source>
        <translation>Full bildstorlek [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>Helskärm [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Bildjustering</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Bildinformation</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>Visa bildinformation</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>Exportera mätresultat</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Visa tabell</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabell</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa allt</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>Rensa alla objekt [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>Kurvlängd</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>Mät en frihandskurva</translation>
    </message>
    <message>
        <source>Free Line</source>
        <translation>Frihandslinje</translation>
    </message>
    <message>
        <source>Measure a Free Form Distance</source>
        <translation>Mät en frihandssträcka</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Frihandsform</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>Mät en frihandsyta</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Measure a Polygon</source>
        <translation>Mät en polygon</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Räkna</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>Räkna objekt</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>Ångra senaste objektet [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>Gör om senast ångrade objektet [Ctrl+Skift+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Reference Scale</source>
        <translation>Referensskala</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Rita rektangel</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Visa rutnät</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Visa linjal</translation>
    </message>
    <message>
        <source>Show  Crosshair</source>
        <translation>Visa hårkors</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Överlagring</translation>
    </message>
    <message>
        <source>Digital Graticule</source>
        <translation>Digitalt rutnät</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>Anteckningslinje</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>Anteckning med linje</translation>
    </message>
    <message>
        <source>Arrow Drawing</source>
        <translation>Pilritning</translation>
    </message>
    <message>
        <source>Draw Arrow</source>
        <translation>Rita pil</translation>
    </message>
    <message>
        <source>Circle Drawing</source>
        <translation>Ellipsritning</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>Rita ellips</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>Mät ett avstånd</translation>
    </message>
    <message>
        <source>Simple Distance</source>
        <translation>Enkelt avstånd</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>Vinkel 3 punkter</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>Mät en vinkel med 3 punkter</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>Vinkel 2 linjer</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>Mät en vinkel genom att rita två linjer</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>Radie 3 punkter</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>Mät en cirkel med 3 punkter</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>Radie via radie</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>Mät en cirkel via radien</translation>
    </message>
    <message>
        <source>ConcentricCircle3Point</source>
        <translation>Koncentrisk cirkel 3 punkter</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by 3 Points</source>
        <translation>Rita koncentrisk cirkel med 3 punkter</translation>
    </message>
    <message>
        <source>ConcentricCircleByRadius</source>
        <translation>Koncentrisk cirkel via radie</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by Radius</source>
        <translation>Rita koncentrisk cirkel via radie</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Snabbhjälp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>BrelvantaPixelCalibration Magnification</source>
        <translation>Kalibrering av förstoring</translation>
    </message>
    <message>
        <source>BrelvantaPixelCalibration by Given Distance in [mm]</source>
        <translation>Kalibrering med känt avstånd i [mm]</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Set as Root Directory</source>
        <translation>Ange som rotmapp</translation>
    </message>
    <message>
        <source>Root to Home Directory</source>
        <translation>Roten till hemmappen</translation>
    </message>
    <message>
        <source>Sets C:\ as Root</source>
        <translation>Anger C:\ som rot</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Ta bort mapp</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Byt namn på mapp</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>DXF Overlay Window</source>
        <translation>DXF-överlagringsfönster</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Ta bild</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>Ta bild [F11]</translation>
    </message>
    <message>
        <source>Stop Live Image</source>
        <translation>Stoppa livebild</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>Frys livebild</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>Kameraegenskaper</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vänd vågrätt</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vänd lodrätt</translation>
    </message>
    <message>
        <source>Searching for BRELVANTA Camera......</source>
        <translation>Söker efter BRELVANTA-kamera......</translation>
    </message>
    <message>
        <source>Mouse Right Click: Disconnect
Mouse Left Click:Show Camera Controls Dialog</source>
        <translation>Högerklick: Koppla från
Vänsterklick: Visa kamerastyrning</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerastyrning</translation>
    </message>
    <message>
        <source>No BRELVANTA Camera!</source>
        <translation>Ingen BRELVANTA-kamera!</translation>
    </message>
    <message>
        <source>No BRELVANTA Camera Detected (Q74/Q54/V74/J18)! Check the serial port connection!</source>
        <translation>Ingen BRELVANTA-kamera hittades (Q74/Q54/V74/J18)! Kontrollera anslutningen till serieporten!</translation>
    </message>
    <message>
        <source>Camera Failure!</source>
        <translation>Kamerafel!</translation>
    </message>
    <message>
        <source>Camera failed to respond! Try reconnecting the serial port!</source>
        <translation>Kameran svarar inte! Försök ansluta serieporten igen!</translation>
    </message>
    <message>
        <source>Calibration Modified!</source>
        <translation>Kalibreringen ändrad!</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>Standardkalibreringen på 1 mm justeras med 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> för aktuell kalibrering.</translation>
    </message>
    <message>
        <source>Reseting Error Function</source>
        <translation>Återställer felfunktionen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the adjusted calibration factor for current magnification to factory set default value?</source>
        <translation>Vill du verkligen återställa den justerade kalibreringsfaktorn för aktuell förstoring till fabriksvärdet?</translation>
    </message>
    <message>
        <source>No BRELVANTA video capture hardware found. Please select Input device.</source>
        <translation>Ingen BRELVANTA-videoinspelningsmaskinvara hittades. Välj indataenhet.</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>Ingen videoinspelningsmaskinvara.</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Enhet:</translation>
    </message>
    <message>
        <source>Capillaroscopy device is disconnected!</source>
        <translation>Kapillaroskopienheten är frånkopplad!</translation>
    </message>
    <message>
        <source>System Error!</source>
        <translation>Systemfel!</translation>
    </message>
    <message>
        <source>An unknown error has occurred. BRELVANTA software will be restarted!</source>
        <translation>Ett okänt fel har inträffat. BRELVANTA-programmet startas om!</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>Frys livebilden [Mellanslag]</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>Visa livebilden [Mellanslag]</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>Förstoring: inte vald</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Enhetsnamn: </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Namnlös</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Digital zoom: </translation>
    </message>
    <message>
        <source>Video Recording Failed! Check if the video is in live mode!</source>
        <translation>Videoinspelningen misslyckades! Kontrollera att videon är i liveläge!</translation>
    </message>
    <message>
        <source>Processing Failed!</source>
        <translation>Bearbetningen misslyckades!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Processing Please Wait....</source>
        <translation>Bearbetar, vänta....</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Please wait while it may take up to 15 seconds...</source>
        <translation>Vänta, det kan ta upp till 15 sekunder...</translation>
    </message>
    <message>
        <source>Processed!</source>
        <translation>Klart!</translation>
    </message>
    <message>
        <source>Not live: the camera &quot;%1&quot; is disconnected.</source>
        <translation>Inte live: kameran ”%1” är frånkopplad.</translation>
    </message>
    <message>
        <source>Camera Disconnected</source>
        <translation>Kameran är frånkopplad</translation>
    </message>
    <message>
        <source>The camera &quot;%1&quot; is disconnected. The picture on display is the last one it delivered.

It starts again by itself when it is connected again; Retry starts it now.</source>
        <translation>Kameran ”%1” är frånkopplad. Bilden som visas är den sista den levererade.

Den startar igen av sig själv när den ansluts igen; Försök igen startar den nu.</translation>
    </message>
    <message>
        <source>Not live: the camera &quot;%1&quot; delivers no picture. Press F12 to restart it.</source>
        <translation>Inte live: kameran ”%1” levererar ingen bild. Tryck på F12 för att starta om den.</translation>
    </message>
    <message>
        <source>No picture: the camera &quot;%1&quot; could not be started. Press F12 to try again.</source>
        <translation>Ingen bild: kameran ”%1” kunde inte startas. Tryck på F12 för att försöka igen.</translation>
    </message>
    <message>
        <source>Camera head not answering: magnification and calibration stay as they were.</source>
        <translation>Kamerahuvudet svarar inte: förstoring och kalibrering förblir oförändrade.</translation>
    </message>
    <message>
        <source>Video Recording Failed! The video &quot;%1&quot; cannot be written: %2</source>
        <translation>Videoinspelningen misslyckades! Videon ”%1” kan inte skrivas: %2</translation>
    </message>
    <message>
        <source>Video Recording Failed!</source>
        <translation>Videoinspelningen misslyckades!</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; could not be written to the end: %2

The recording has stopped; the part recorded before plays.</source>
        <translation>Videon ”%1” kunde inte skrivas till slutet: %2

Inspelningen har stoppats; delen som spelades in innan går att spela upp.</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; could not be written: %2

The recording is lost; the incomplete file was removed.</source>
        <translation>Videon ”%1” kunde inte skrivas: %2

Inspelningen är förlorad; den ofullständiga filen togs bort.</translation>
    </message>
    <message>
        <source>Restarting the camera &quot;%1&quot;...</source>
        <translation>Kameran ”%1” startas om...</translation>
    </message>
    <message>
        <source>The camera properties are those of the capillaroscope camera: choose it as the live device first.</source>
        <translation>Kameraegenskaperna gäller kapillaroskopkameran: välj den först som liveenhet.</translation>
    </message>
    <message>
        <source>The file could not be moved aside either; the next lens correction writes new maps over it.</source>
        <translation>Filen kunde inte heller läggas undan; nästa objektivkorrigering skriver nya kartor över den.</translation>
    </message>
    <message>
        <source>The file was set aside as %1; the next lens correction writes new maps.</source>
        <translation>Filen lades undan som %1; nästa objektivkorrigering skriver nya kartor.</translation>
    </message>
    <message>
        <source>Lens Correction</source>
        <translation>Objektivkorrigering</translation>
    </message>
    <message>
        <source>The lens-correction maps %1 cannot be used: %2.</source>
        <translation>Objektivkorrigeringens kartor %1 kan inte användas: %2.</translation>
    </message>
    <message>
        <source>Video Recording Failed! The camera&apos;s frames cannot be recorded: %1</source>
        <translation>Videoinspelningen misslyckades! Kamerans bildrutor kan inte spelas in: %1</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Videoinspelning</translation>
    </message>
    <message>
        <source>The recording has reached its time limit of %1 minutes and has stopped.</source>
        <translation>Inspelningen har nått sin tidsgräns på %1 minuter och har stoppats.</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; was cut off when the program last ended. It has been mended and plays up to its last second recorded.</source>
        <translation>Videon ”%1” avbröts när programmet senast avslutades. Den har reparerats och spelas upp till sin sista inspelade sekund.</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; was cut off when the program last ended and cannot be mended: %2</source>
        <translation>Videon ”%1” avbröts när programmet senast avslutades och kan inte repareras: %2</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; is back but did not start again</source>
        <translation>kameran ”%1” är tillbaka men startade inte igen</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; came back with frames of %2 × %3 pixels; the recording&apos;s are %4 × %5</source>
        <translation>kameran ”%1” kom tillbaka med bilder på %2 × %3 pixlar; inspelningens är %4 × %5</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; was away longer than one video can hold</source>
        <translation>kameran ”%1” var borta längre än en video kan rymma</translation>
    </message>
    <message>
        <source>The camera &quot;%1&quot; is back: the recording goes on in the same video; its %2 s without the camera show the last frame before.</source>
        <translation>Kameran ”%1” är tillbaka: inspelningen fortsätter i samma video; dess %2 s utan kamera visar den sista bilden innan.</translation>
    </message>
    <message>
        <source>The recording has stopped: %1.

The video &quot;%2&quot; holds what was recorded before and plays.</source>
        <translation>Inspelningen har stoppats: %1.

Videon ”%2” innehåller det som spelades in innan och går att spela upp.</translation>
    </message>
</context>
<context>
    <name>MainwindowMeasurements</name>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>Rita en linje genom att dra den.</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>Rita en cirkel genom att markera tre punkter på omkretsen.</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>Rita en cirkel genom att dra dess radie.</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>Rita en vinkel genom att dra två linjer.</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>Rita en vinkel genom att markera tre punkter.</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>Rita en bana för att skapa en kurva.</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>Rita en bana för att skapa en friformsyta.</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>Rita en polygon genom att klicka på dess hörn. Dubbelklicka för att stänga polygonen.</translation>
    </message>
    <message>
        <source>Draw point to point Free Lines . Double click to end the line.</source>
        <translation>Rita fria linjer punkt för punkt. Dubbelklicka för att avsluta linjen.</translation>
    </message>
    <message>
        <source>Draw an ellipse by dragging</source>
        <translation>Rita en ellips genom att dra</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate.</source>
        <translation>Rita en linje från objektet du vill kommentera.</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>Rita en linje från objektet du vill kommentera och skriv kommentaren.</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>Dölj tabell</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>Visa tabell</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Rutnätsstorlek</translation>
    </message>
    <message>
        <source>Enter the grid size </source>
        <translation>Ange rutnätets storlek </translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>Ange rutnätets storlek [pixlar]:</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Du måste ange ett avstånd större än noll.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
</context>
<context>
    <name>NVCMainWindow</name>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Det finns ingen livebild att ta!</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Det finns ingen bild att spara.</translation>
    </message>
    <message>
        <source>Image Not Saved</source>
        <translation>Bilden sparades inte</translation>
    </message>
    <message>
        <source>The picture could not be saved as
%1

%2</source>
        <translation>Bilden kunde inte sparas som
%1

%2</translation>
    </message>
    <message>
        <source>No Magnification</source>
        <translation>Ingen förstoring</translation>
    </message>
    <message>
        <source>Audio Note Not Saved</source>
        <translation>Ljudanteckningen sparades inte</translation>
    </message>
    <message>
        <source>The audio note could not be saved as
%1

%2</source>
        <translation>Ljudanteckningen kunde inte sparas som
%1

%2</translation>
    </message>
    <message>
        <source>The measurement table is too large to be stored in this picture format.</source>
        <translation>Mättabellen är för stor för att sparas i detta bildformat.</translation>
    </message>
    <message>
        <source>The measurement table is too large to be stored in this picture format.
The picture was not saved as
%1</source>
        <translation>Mättabellen är för stor för att sparas i detta bildformat.
Bilden sparades inte som
%1</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>Bilden kunde inte sparas: %1</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>Det finns inte tillräckligt med minne för en bild på %1 x %2 pixlar.</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonFrame</name>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>Anpassa till vyn</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Rotera åt vänster</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rotera åt höger</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Återställ vy</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Spara bild</translation>
    </message>
    <message>
        <source>Align Images</source>
        <translation>Justera bilder</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Intervallvisning</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Avsluta helskärm</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>Bilden har sparats!</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonWidget</name>
    <message>
        <source>Overlay Window</source>
        <translation>Överlagringsfönster</translation>
    </message>
    <message>
        <source>Select Images</source>
        <translation>Välj bilder</translation>
    </message>
    <message>
        <source>Save Overlay</source>
        <translation>Spara överlagring</translation>
    </message>
    <message>
        <source>Switch Live View [Space]</source>
        <translation>Växla livevy [Mellanslag]</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Intervallvisning</translation>
    </message>
    <message>
        <source>Picture Alignment</source>
        <translation>Bildjustering</translation>
    </message>
    <message>
        <source>Interval Display Timer</source>
        <translation>Intervall för intervallvisning</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>Anpassa till vy</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>Originalstorlek</translation>
    </message>
    <message>
        <source>Full Screen View</source>
        <translation>Helskärmsvy</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Återställ vy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Återställ vy</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Återställ rotation</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Återställ skala</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Återställ opacitet</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Öppna bilder</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Alla filer (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Alignment Failure!</source>
        <translation>Justeringen misslyckades!</translation>
    </message>
    <message>
        <source>Select two images for alignment!</source>
        <translation>Välj två bilder att justera!</translation>
    </message>
    <message>
        <source>Features are insufficient to align images!</source>
        <translation>För få kännetecken för att justera bilderna!</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>Fel källa!</translation>
    </message>
    <message>
        <source>The overlay picture could not be read again to align it.

%1</source>
        <translation>Överläggsbilden kunde inte läsas in igen för att justeras.

%1</translation>
    </message>
</context>
<context>
    <name>PictureComment</name>
    <message>
        <source>The picture %1 cannot be written: %2</source>
        <translation>Bilden %1 kan inte skrivas: %2</translation>
    </message>
    <message>
        <source>The comment is too long for the picture %1: a JPEG picture holds at most 65,000 characters of comment.</source>
        <translation>Kommentaren är för lång för bilden %1: en JPEG-bild rymmer högst 65 000 tecken kommentar.</translation>
    </message>
    <message>
        <source>The comment cannot be stored in %1: it is not a complete JPEG or PNG picture.</source>
        <translation>Kommentaren kan inte sparas i %1: det är inte en fullständig JPEG- eller PNG-bild.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Bilden %1 kan inte läsas: %2</translation>
    </message>
    <message>
        <source>The picture %1 cannot be edited: %2</source>
        <translation>Bilden %1 kan inte redigeras: %2</translation>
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
        <translation>%1 kunde inte sparas: %2</translation>
    </message>
    <message>
        <source>%1 was saved, but its measurements file %2 could not be: %3</source>
        <translation>%1 sparades, men inte dess mätfil %2: %3</translation>
    </message>
    <message>
        <source>%1 already exists, but it is the measurements file of no picture there: it may be a file of your own.</source>
        <translation>%1 finns redan, men den är inte mätfilen för någon bild där: det kan vara en egen fil.</translation>
    </message>
    <message>
        <source>%1 already exists and is the measurements file of %2 as well: a measurements file is named after its picture without the suffix.</source>
        <translation>%1 finns redan och är även mätfilen för %2: en mätfil har samma namn som sin bild utan filändelsen.</translation>
    </message>
    <message>
        <source>Replace it with the measurements of %1?
Yes replaces it. No saves %2 without its measurements and keeps %3 as it is. Cancel saves nothing.</source>
        <translation>Ersätta den med mätvärdena för %1?
Ja ersätter den. Nej sparar %2 utan dess mätvärden och lämnar %3 som den är. Avbryt sparar ingenting.</translation>
    </message>
    <message>
        <source>%1 was saved without its measurements: %2 already exists and was kept as it is.</source>
        <translation>%1 sparades utan sina mätvärden: %2 finns redan och lämnades som den är.</translation>
    </message>
    <message>
        <source>%1 was saved without its measurements: %2 appeared meanwhile and was kept as it is.</source>
        <translation>%1 sparades utan sina mätvärden: %2 dök upp under tiden och lämnades som den är.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The picture &apos;%1&apos; cannot be opened: %2</source>
        <translation>Bilden &apos;%1&apos; kan inte öppnas: %2</translation>
    </message>
    <message>
        <source>Unknown image format</source>
        <translation>Okänt bildformat</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; cannot be read: %2</source>
        <translation>Bilden &apos;%1&apos; kan inte läsas: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a picture format the program writes.</source>
        <translation>&apos;%1&apos; är inte ett bildformat som programmet skriver.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>Bilden kunde inte kodas.</translation>
    </message>
    <message>
        <source>The picture could not be written to the file.</source>
        <translation>Bilden kunde inte skrivas till filen.</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is damaged and was not opened: %2</source>
        <translation>Bilden ”%1” är skadad och öppnades inte: %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen är tom</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>dess huvud kan inte läsas</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; was not opened: %2</source>
        <translation>Bilden ”%1” öppnades inte: %2</translation>
    </message>
    <message>
        <source>the TIFF decoder could not read its data</source>
        <translation>TIFF-avkodaren kunde inte läsa dess data</translation>
    </message>
    <message>
        <source>at %1 pixels (%2 megapixels) it is larger than the %3 megapixels the program can show and measure.</source>
        <translation>med %1 pixlar (%2 megapixel) är den större än de %3 megapixel som programmet kan visa och mäta.</translation>
    </message>
    <message>
        <source>at %1 pixels it needs about %2 MB of memory, and only %3 MB are free.</source>
        <translation>med %1 pixlar behöver den cirka %2 MB minne, och bara %3 MB är lediga.</translation>
    </message>
    <message>
        <source>its %1 chunk claims %2 bytes, but only %3 follow in the file.</source>
        <translation>dess %1-block anger %2 byte, men bara %3 följer i filen.</translation>
    </message>
    <message>
        <source>its segment %1 claims %2 bytes, but only %3 follow in the file.</source>
        <translation>dess segment %1 anger %2 byte, men bara %3 följer i filen.</translation>
    </message>
    <message>
        <source>the decoder could not make a picture of %1 × %2 pixels from it.</source>
        <translation>avkodaren kunde inte skapa en bild på %1 × %2 pixlar av den.</translation>
    </message>
    <message>
        <source>its compressed text (%1 chunk) inflates to more than %2 MB, more than any text of a picture needs.</source>
        <translation>dess komprimerade text (block %1) packas upp till mer än %2 MB, mer än någon text i en bild behöver.</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is incomplete or damaged and was not opened: %2</source>
        <translation>Bilden &apos;%1&apos; är ofullständig eller skadad och öppnades inte: %2</translation>
    </message>
    <message>
        <source>its header declares %1 pixels, which %2 bytes cannot hold.</source>
        <translation>dess huvud anger %1 pixlar, vilket %2 byte inte kan rymma.</translation>
    </message>
    <message>
        <source>its header declares %1 pixels, more than its %2 bytes can hold: beyond %3 megapixels a picture needs a byte of its file for every %4 pixels.</source>
        <translation>dess huvud anger %1 pixlar, fler än dess %2 byte kan rymma: över %3 megapixlar behöver en bild en byte av sin fil för var %4:e pixel.</translation>
    </message>
    <message>
        <source>the decoder could not read its data.</source>
        <translation>avkodaren kunde inte läsa dess data.</translation>
    </message>
    <message>
        <source>its contents are not a picture format the program reads.</source>
        <translation>innehållet är inte ett bildformat som programmet läser.</translation>
    </message>
    <message>
        <source>its picture data cannot be decoded.</source>
        <translation>bilddata kan inte avkodas.</translation>
    </message>
</context>
<context>
    <name>PicturesWidget</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Mappen %1 kan inte läsas.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kan inte läsas.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Send As Email</source>
        <translation>Skicka som e-post</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nytt namn:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name: a name may not be empty, &quot;.&quot; or &quot;..&quot;, and may not contain a folder separator.</source>
        <translation>”%1” kan inte användas som filnamn: ett namn får inte vara tomt, ”.” eller ”..”, och får inte innehålla en mappavgränsare.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: %2 exists already.</source>
        <translation>%1 kunde inte byta namn: %2 finns redan.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: %2</source>
        <translation>%1 kunde inte byta namn: %2</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Ta bort fil(er)</translation>
    </message>
    <message>
        <source>%1 could not be deleted: %2</source>
        <translation>%1 kunde inte tas bort: %2</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 kunde inte öppnas.</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Spara en kopia</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kan inte läsas: %2</translation>
    </message>
    <message>
        <source>Files not listed, their names not being valid UTF-8: %1</source>
        <translation>Filer som inte listas eftersom deras namn inte är giltig UTF-8: %1</translation>
    </message>
    <message>
        <source>Folders not shown in the folder tree, their names not being valid UTF-8: %1</source>
        <translation>Mappar som inte visas i mappträdet eftersom deras namn inte är giltig UTF-8: %1</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 finns redan. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>%1 file(s) being pasted into %2</source>
        <translation>%1 fil klistras in i %2</translation>
    </message>
    <message>
        <source>The files of the last paste are still being copied. Wait for them, or cancel that paste, then paste again.</source>
        <translation>Filerna från den senaste inklistringen kopieras fortfarande. Vänta på dem eller avbryt den inklistringen och klistra sedan in igen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>%1 is no longer where it was copied or cut from (it was moved or deleted since) and was not pasted.</source>
        <translation>%1 finns inte längre där den kopierades eller klipptes ut (den har flyttats eller tagits bort sedan dess) och klistrades inte in.</translation>
    </message>
    <message>
        <source>The paste was cancelled: %1 file(s) had been pasted; nothing of the file being copied was kept.</source>
        <translation>Inklistringen avbröts: %1 fil(er) hade klistrats in; inget av filen som kopierades behölls.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: the comments file %2 exists already and would become its comment.</source>
        <translation>%1 kunde inte byta namn: kommentarfilen %2 finns redan och skulle bli dess kommentar.</translation>
    </message>
    <message>
        <source>%1 exists already.</source>
        <translation>%1 finns redan.</translation>
    </message>
    <message>
        <source>%1 was not renamed: its comments file %2 could not be renamed: %3</source>
        <translation>%1 bytte inte namn: dess kommentarfil %2 kunde inte byta namn: %3</translation>
    </message>
    <message>
        <source>The comments file %1 could not be renamed: %2</source>
        <translation>Kommentarfilen %1 kunde inte byta namn: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 permanently?</source>
        <translation>Vill du verkligen ta bort %1 permanent?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these %1 files permanently?</source>
        <translation>Vill du verkligen ta bort dessa %1 filer permanent?</translation>
    </message>
    <message>
        <source>The comments file %1 could not be deleted: %2</source>
        <translation>Kommentarfilen %1 kunde inte tas bort: %2</translation>
    </message>
    <message>
        <source>Its measurements file %1 is deleted with it.</source>
        <translation>Dess mätfil %1 tas bort tillsammans med den.</translation>
    </message>
    <message>
        <source>These measurements files are deleted with them: %1</source>
        <translation>Dessa mätfiler tas bort tillsammans med dem: %1</translation>
    </message>
    <message>
        <source>%1 stays: it is the measurements file of %2 as well.</source>
        <translation>%1 behålls: den är även mätfilen för %2.</translation>
    </message>
    <message>
        <source>A copy is still being saved:
%1

Wait for it to end, then save the next one.</source>
        <translation>En kopia sparas fortfarande:
%1

Vänta tills den är klar och spara sedan nästa.</translation>
    </message>
    <message>
        <source>%1 being saved as %2</source>
        <translation>%1 sparas som %2</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Preset 1</source>
        <translation>Förinställning 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Förinställning 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Förinställning 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Förinställning 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Förinställning 5</translation>
    </message>
</context>
<context>
    <name>PrintedFile</name>
    <message>
        <source>the document could not be made in memory: %1</source>
        <translation>dokumentet kunde inte skapas i minnet: %1</translation>
    </message>
    <message>
        <source>the document could not be drawn.</source>
        <translation>dokumentet kunde inte ritas.</translation>
    </message>
    <message>
        <source>the document could not be drawn whole.</source>
        <translation>dokumentet kunde inte ritas helt.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Resize</source>
        <translation>Ändra storlek</translation>
    </message>
    <message>
        <source>Line: </source>
        <translation>Linje: </translation>
    </message>
    <message>
        <source>Diameter: </source>
        <translation>Diameter: </translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>An ellipse will be drawn. Choose width and height:</source>
        <translation>En ellips ritas. Välj bredd och höjd:</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
</context>
<context>
    <name>ReportAttributes</name>
    <message>
        <source>Measurement Results</source>
        <translation>Mätresultat</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>Rapportmapp</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>The report could not be written to %1:
%2</source>
        <translation>Rapporten kunde inte skrivas till %1:
%2</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Första sidan</translation>
    </message>
    <message>
        <source>The first page is too big to fit in one page and will be split into two.</source>
        <translation>Första sidan är för stor för att rymmas på en sida och delas upp på två.</translation>
    </message>
    <message>
        <source>the PDF could not be drawn.</source>
        <translation>PDF-filen kunde inte ritas.</translation>
    </message>
    <message>
        <source>To put a picture into the report, open it in the main window (click it in the picture browser) while this window is open. It takes the first free place. A click on a picture here takes it out again.</source>
        <translation>För att lägga in en bild i rapporten öppnar du den i huvudfönstret (klicka på den i bildbläddraren) medan det här fönstret är öppet. Den hamnar på första lediga plats. Ett klick på en bild här tar bort den igen.</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Click on
 an image
 to insert</source>
        <translation>Klicka på
 en bild
 för att infoga</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>it could be read only in part.</source>
        <translation>den kunde bara läsas delvis.</translation>
    </message>
    <message>
        <source>the copy it is read from could not be made: %1</source>
        <translation>kopian som den läses från kunde inte skapas: %1</translation>
    </message>
    <message>
        <source>it could not be read whole, so nothing is written over it: %1</source>
        <translation>den kunde inte läsas helt, så inget skrivs över den: %1</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>it could be read only in part.</source>
        <translation>den kunde bara läsas delvis.</translation>
    </message>
</context>
<context>
    <name>SettingsFileLock</name>
    <message>
        <source>another running copy of the program holds its lock file %1.</source>
        <translation>en annan körande kopia av programmet håller dess låsfil %1.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made.</source>
        <translation>dess låsfil %1 kan inte skapas.</translation>
    </message>
</context>
<context>
    <name>SimpleReport</name>
    <message>
        <source>Click here to insert reference / setup image</source>
        <translation>Klicka här för att infoga referens-/uppställningsbild</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>ADD TITLE</source>
        <translation>LÄGG TILL RUBRIK</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Underrubrik</translation>
    </message>
    <message>
        <source>Company/institute name and address,
telephone</source>
        <translation>Företagets/institutets namn och adress,
telefon</translation>
    </message>
    <message>
        <source>Physician Name</source>
        <translation>Läkarens namn</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Underskrift</translation>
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
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Anteckningar:</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Meny</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Ny mall</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Öppna mall</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Spara mall</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Ta bort mall</translation>
    </message>
    <message>
        <source>Send As Email</source>
        <translation>Skicka som e-post</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Mallar</translation>
    </message>
    <message>
        <source>The templates could not be written to %1.
Check that its folder exists and can be written.</source>
        <translation>Mallarna kunde inte skrivas till %1.
Kontrollera att mappen finns och är skrivbar.</translation>
    </message>
    <message>
        <source>Click here to add logo</source>
        <translation>Klicka här för att lägga till logotyp</translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation>underrubrik</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Ange ett namn för mallen.</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Mallnamn</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>En mall med detta namn finns redan.
Ange ett annat namn</translation>
    </message>
    <message>
        <source>Template name cannot be empty.
Please enter a valid name</source>
        <translation>Mallnamnet får inte vara tomt.
Ange ett giltigt namn</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or &quot;\&quot;, nor be &quot;.&quot; or &quot;..&quot;.
Please enter a valid name</source>
        <translation>Ett mallnamn får inte innehålla ”/” eller ”\” och inte vara ”.” eller ”..”.
Ange ett giltigt namn</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Ta bort en mall</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>Vill du verkligen ta bort den aktuella mallen?</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotyp</translation>
    </message>
    <message>
        <source>Do you want to remove the logo?</source>
        <translation>Vill du ta bort logotypen?</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Öppna bilder</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Alla filer (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Removing Reference Image</source>
        <translation>Ta bort referensbild</translation>
    </message>
    <message>
        <source>Do you want to remove reference image?</source>
        <translation>Vill du ta bort referensbilden?</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fel!</translation>
    </message>
    <message>
        <source>No private temporary folder could be created for the e-mailed report.</source>
        <translation>Ingen privat tillfällig mapp kunde skapas för den e-postade rapporten.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>The program could not be started again.
Please start it again yourself.</source>
        <translation>Programmet kunde inte startas om.
Starta det igen själv.</translation>
    </message>
    <message>
        <source>Brelvanta is still closing.
It starts as soon as it has closed.</source>
        <translation>Brelvanta håller fortfarande på att stängas.
Det startar så snart det har stängts.</translation>
    </message>
</context>
<context>
    <name>UndistortionMapFile</name>
    <message>
        <source>it is no XML, YAML or JSON file of OpenCV</source>
        <translation>den är ingen XML-, YAML- eller JSON-fil från OpenCV</translation>
    </message>
    <message>
        <source>it is nested %1 levels deep, a map file %2 at most</source>
        <translation>den är kapslad %1 nivåer djupt, en kartfil högst %2</translation>
    </message>
    <message>
        <source>it has %1 nodes, a map file %2 at most</source>
        <translation>den har %1 noder, en kartfil högst %2</translation>
    </message>
    <message>
        <source>it holds no map%1</source>
        <translation>den innehåller ingen map%1</translation>
    </message>
    <message>
        <source>its map%1 is no matrix</source>
        <translation>dess map%1 är ingen matris</translation>
    </message>
    <message>
        <source>its map%1 is of no remap type</source>
        <translation>dess map%1 är inte av någon remap-typ</translation>
    </message>
    <message>
        <source>its map%1 claims %2 × %3 entries</source>
        <translation>dess map%1 uppger %2 × %3 poster</translation>
    </message>
    <message>
        <source>its map%1 holds %2 values for %3 × %4 entries</source>
        <translation>dess map%1 innehåller %2 värden för %3 × %4 poster</translation>
    </message>
    <message>
        <source>it is %1 MB, a map file %2 MB at most</source>
        <translation>den är %1 MB, en kartfil högst %2 MB</translation>
    </message>
    <message>
        <source>OpenCV cannot open it</source>
        <translation>OpenCV kan inte öppna den</translation>
    </message>
    <message>
        <source>OpenCV cannot read it</source>
        <translation>OpenCV kan inte läsa den</translation>
    </message>
    <message>
        <source>its maps are empty or of two sizes</source>
        <translation>dess kartor är tomma eller av två olika storlekar</translation>
    </message>
    <message>
        <source>OpenCV cannot encode the maps.</source>
        <translation>OpenCV kan inte koda kartorna.</translation>
    </message>
    <message>
        <source>the maps are too large for a file.</source>
        <translation>kartorna är för stora för en fil.</translation>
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
        <translation>Slå på/av autofokus</translation>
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
        <translation>Bländare</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Exp.</translation>
    </message>
    <message>
        <source>Enable/Disable AutoExposure</source>
        <translation>Slå på/av automatisk exponering</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Slutare</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
</context>
<context>
    <name>brelvantaAboutForm</name>
    <message>
        <source>About Brelvanta Image Viewer</source>
        <translation>Om Brelvanta bildvisare</translation>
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
        <translation>Licensavtal</translation>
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
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Align the line over the reference scale and 
enter measured distance and unit:</source>
        <translation>Rikta linjen över referensskalan och 
ange uppmätt avstånd och enhet:</translation>
    </message>
</context>
<context>
    <name>capillaroscopecameraproperties</name>
    <message>
        <source>Camera Properties</source>
        <translation>Kameraegenskaper</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exponering</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatisk exponering</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Färgkontroll</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>Automatisk vitbalans</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>Engångsvitbalans</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>R-förstärkning</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>G-förstärkning</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>B-förstärkning</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>capillaroscopy5MPForm</name>
    <message>
        <source>Camera Resolution</source>
        <translation>Kameraupplösning</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
</context>
<context>
    <name>imageContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Bildbehandling</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vänd horisontellt</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vänd vertikalt</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Svartvitt</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Förstärkt kontrast</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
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
        <translation>Hantering av förstoringar och kalibreringar</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Förstoring</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>Förstoringar:</translation>
    </message>
    <message>
        <source>Add Magnification</source>
        <translation>Lägg till förstoring</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>Kalibrera förstoring</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrera</translation>
    </message>
    <message>
        <source>Remove Magnification</source>
        <translation>Ta bort förstoring</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Återställ kalibrering</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Aktuell förstoring:</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by +0.01 </source>
        <translation>Standardkalibreringen på 1 mm justeras med +0,01 </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Rectangle Dialog</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>A rectangle will be drawn. Choose width and height:</source>
        <translation>En rektangel ritas. Välj bredd och höjd:</translation>
    </message>
    <message>
        <source>Width (mm/pixels):</source>
        <translation>Bredd (mm/pixlar):</translation>
    </message>
    <message>
        <source>Height (mm/pixels):</source>
        <translation>Höjd (mm/pixlar):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>videoContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Bildbehandling</translation>
    </message>
    <message>
        <source>Camera Adjustments</source>
        <translation>Kamerajusteringar</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Manual/Auto Brightness</source>
        <translation>Ljusstyrka manuell/auto</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exponering</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Skärpa</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>Brusreducering</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Förinställning 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Förinställning 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Förinställning 3</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Bildjustering</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vänd horisontellt</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vänd vertikalt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
</context>
</TS>
