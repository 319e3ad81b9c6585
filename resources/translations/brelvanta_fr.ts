<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AudioInput</name>
    <message>
        <source>The audio input offers no format an audio note can be stored in.</source>
        <translation>L&apos;entrée audio ne propose aucun format dans lequel une note audio peut être enregistrée.</translation>
    </message>
    <message>
        <source>The audio input delivered no sound.</source>
        <translation>L&apos;entrée audio n&apos;a fourni aucun son.</translation>
    </message>
</context>
<context>
    <name>AudioSource</name>
    <message>
        <source>This computer has no audio input. Connect a microphone and record the note again.</source>
        <translation>Cet ordinateur n&apos;a pas d&apos;entrée audio. Branchez un microphone et enregistrez à nouveau la note.</translation>
    </message>
</context>
<context>
    <name>AutoDXF</name>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Détection optique des contours</translation>
    </message>
</context>
<context>
    <name>AviFile</name>
    <message>
        <source>the file was not written to its end</source>
        <translation>le fichier n&apos;a pas été écrit jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>the file has no index</source>
        <translation>le fichier n&apos;a pas d&apos;index</translation>
    </message>
    <message>
        <source>the file holds %1 of the %2 frames it declares</source>
        <translation>le fichier contient %1 des %2 images qu&apos;il annonce</translation>
    </message>
    <message>
        <source>the file holds no frame</source>
        <translation>le fichier ne contient aucune image</translation>
    </message>
    <message>
        <source>the program ended first</source>
        <translation>le programme s&apos;est terminé avant</translation>
    </message>
    <message>
        <source>the file has no video stream header</source>
        <translation>le fichier n&apos;a pas d&apos;en-tête de flux vidéo</translation>
    </message>
    <message>
        <source>the file has no index of its parts</source>
        <translation>le fichier n&apos;a pas d&apos;index de ses parties</translation>
    </message>
</context>
<context>
    <name>BrelvantaCameraPreferences</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>Aucun appareil approprié identifié</translation>
    </message>
</context>
<context>
    <name>BrelvantaCopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Vers :</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Copy All Databases</source>
        <translation>Copier toutes les bases de données</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Enregistrer une copie sous</translation>
    </message>
    <message>
        <source>Videos(*.avi)</source>
        <translation>Vidéos(*.avi)</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>Échec de la copie : aucun emplacement d&apos;exportation n&apos;a été choisi.</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>est maintenant exporté vers</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>n&apos;a pas pu être exporté vers</translation>
    </message>
    <message>
        <source>%1 is still being copied to %2. Wait until that copy ends, or cancel it, and then save the next copy.</source>
        <translation>%1 est encore en cours de copie vers %2. Attendez la fin de cette copie ou annulez-la, puis enregistrez la copie suivante.</translation>
    </message>
    <message>
        <source>%1 being copied to %2</source>
        <translation>%1 en cours de copie vers %2</translation>
    </message>
    <message>
        <source>The databases folder %1 does not exist.</source>
        <translation>Le dossier des bases de données %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The databases cannot be copied into their own folder %1. Choose a folder outside it.</source>
        <translation>Les bases de données ne peuvent pas être copiées dans leur propre dossier %1. Choisissez un dossier en dehors de celui-ci.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>La copie a été annulée.</translation>
    </message>
    <message>
        <source>was exported, but not whole, to</source>
        <translation>a été exporté, mais pas en entier, vers</translation>
    </message>
</context>
<context>
    <name>BrelvantaDockWidget</name>
    <message>
        <source>Export As Excel/CSV</source>
        <translation>Exporter en Excel/CSV</translation>
    </message>
</context>
<context>
    <name>BrelvantaHelp</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The help file is not installed.
%1</source>
        <translation>Le fichier d&apos;aide n&apos;est pas installé.
%1</translation>
    </message>
    <message>
        <source>The help file could not be opened.
%1</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide.
%1</translation>
    </message>
    <message>
        <source>No program on this computer could show the help page. The help pages are in the folder:
%1

Open %2 there with a web browser.</source>
        <translation>Aucun programme de cet ordinateur n&apos;a pu afficher la page d&apos;aide. Les pages d&apos;aide se trouvent dans le dossier :
%1

Ouvrez-y %2 avec un navigateur web.</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Raison : %1</translation>
    </message>
    <message>
        <source>Opening the help page %1 in the web browser...</source>
        <translation>Ouverture de la page d&apos;aide %1 dans le navigateur web...</translation>
    </message>
</context>
<context>
    <name>BrelvantaMainWindow</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Measurements data will be deleted.
Are you sure you want to continue?</source>
        <translation>Les données de mesure seront supprimées.
Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>Tous les éléments ont été supprimés.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid folder name. A folder name must not be empty, &quot;.&quot; or &quot;..&quot;, and must not contain &quot;/&quot;.</source>
        <translation>« %1 » n&apos;est pas un nom de dossier valide. Un nom de dossier ne doit pas être vide, ni « . » ou « .. », et ne doit pas contenir « / ».</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>&apos; already exists. Choose a different folder name</source>
        <translation>&apos; existe déjà. Choisissez un autre nom de dossier</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>Impossible de renommer le dossier.</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; cannot be removed.</source>
        <translation>Le dossier &apos;%1&apos; ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Could not remove the specified folder!</source>
        <translation>Impossible de supprimer le dossier indiqué !</translation>
    </message>
    <message>
        <source>About Brelvanta</source>
        <translation>À propos de Brelvanta</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>This software is licensed for use with the microscopes and cameras it is supplied with. You may install it on the computers that operate them.

The software is provided as is, without warranty of any kind. Measured values depend on the calibration chosen by the user.

By choosing &quot;I Agree&quot; you accept these terms.</source>
        <translation>Ce logiciel est concédé sous licence pour être utilisé avec les microscopes et caméras avec lesquels il est fourni. Vous pouvez l&apos;installer sur les ordinateurs qui les pilotent.

Le logiciel est fourni en l&apos;état, sans garantie d&apos;aucune sorte. Les valeurs mesurées dépendent de l&apos;étalonnage choisi par l&apos;utilisateur.

En choisissant « J&apos;accepte », vous acceptez ces conditions.</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>J&apos;accepte</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: Uncalibrated</source>
        <translation>Taille de pixel calibrée : non calibré</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Taille de pixel calibrée : </translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Grossissement : </translation>
    </message>
    <message>
        <source>Predefined 300x</source>
        <translation>Prédéfini 300x</translation>
    </message>
    <message>
        <source>Predefined 200x</source>
        <translation>Prédéfini 200x</translation>
    </message>
    <message>
        <source>Predefined 100x</source>
        <translation>Prédéfini 100x</translation>
    </message>
    <message>
        <source>Predefined 50x</source>
        <translation>Prédéfini 50x</translation>
    </message>
    <message>
        <source>Predefined 30x</source>
        <translation>Prédéfini 30x</translation>
    </message>
    <message>
        <source>Predefined 20x</source>
        <translation>Prédéfini 20x</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>La calibration standard de 1 mm est ajustée de 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> pour la calibration actuelle.</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Grossissement actuel :</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>Enter magnification</source>
        <translation>Saisissez le grossissement</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>Un grossissement portant ce nom existe déjà, choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>Tracez une ligne et saisissez la distance réelle pour calibrer.</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>Sélectionnez un élément avec le bouton gauche de la souris.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>The lens correction could not be switched on.</source>
        <translation>La correction de l&apos;objectif n&apos;a pas pu être activée.</translation>
    </message>
    <message>
        <source>No Magnification</source>
        <translation>Aucun grossissement</translation>
    </message>
    <message>
        <source>The image is not calibrated.</source>
        <translation>L&apos;image n&apos;est pas étalonnée.</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>Grossissement : non sélectionné</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.
Changes made in this session will not be kept.</source>
        <translation>Le fichier de paramètres %1 ne peut pas être écrit.
Les modifications de cette session ne seront pas conservées.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.
The window, folders, font and magnifications of this session will not be kept.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1.
La fenêtre, les dossiers, la police et les grossissements de cette session ne seront pas conservés.</translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Nom de l&apos;appareil : </translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom numérique</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Exit Brelvanta</source>
        <translation>Quitter Brelvanta</translation>
    </message>
    <message>
        <source>Unsaved Measurements data will be erased.
Are you sure you want to close?</source>
        <translation>Les mesures non enregistrées seront effacées.
Voulez-vous vraiment fermer ?</translation>
    </message>
    <message>
        <source>Unsaved Measurements will be erased.
Are you sure you want to continue?</source>
        <translation>Les mesures non enregistrées seront effacées.
Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Zoom numérique : </translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>Déplacez l&apos;image avec le bouton gauche de la souris.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a picture nor a document the program opens.</source>
        <translation>« %1 » n&apos;est ni une image ni un document que le programme ouvre.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>Format : </translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Il n&apos;y a pas d&apos;image en direct à capturer !</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Enregistrer une copie sous</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>&apos; already exist in the current directory. Do you want to overwrite it?</source>
        <translation>&apos; existe déjà dans le dossier actuel. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>There is no freezed image.
This function requires live image to be freezed first</source>
        <translation>Il n&apos;y a pas d&apos;image figée.
Cette fonction nécessite de figer d&apos;abord l&apos;image en direct</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Appareil : </translation>
    </message>
    <message>
        <source>, 
Image resolution: </source>
        <translation>, 
Résolution de l&apos;image : </translation>
    </message>
    <message>
        <source>The image comparison window is not available yet.</source>
        <translation>La fenêtre de comparaison d&apos;images n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>The overlay window is not available yet.</source>
        <translation>La fenêtre de superposition n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>The live comparison window is not available yet.</source>
        <translation>La fenêtre de comparaison en direct n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>The DXF window is not available yet.</source>
        <translation>La fenêtre DXF n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Affichage à intervalles</translation>
    </message>
    <message>
        <source>DXF Edit and Overlay</source>
        <translation>Édition et superposition DXF</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>L&apos;image chargée doit avoir la même taille que l&apos;image en direct </translation>
    </message>
    <message>
        <source>Loaded data files </source>
        <translation>Fichiers de données chargés </translation>
    </message>
    <message>
        <source>Loading data files... </source>
        <translation>Chargement des fichiers de données... </translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Choisir le périphérique</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>Comptez les objets en cliquant dessus.</translation>
    </message>
    <message>
        <source>Audio Note</source>
        <translation>Note audio</translation>
    </message>
    <message>
        <source>The audio note could not be recorded.

%1</source>
        <translation>La note audio n&apos;a pas pu être enregistrée.

%1</translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in Brelvanta
Save the image using the BRELVANTA Software and then put it into report</source>
        <translation>L&apos;image ne peut pas être ajoutée à un rapport car elle n&apos;a pas été enregistrée dans Brelvanta
Enregistrez l&apos;image avec le logiciel BRELVANTA, puis ajoutez-la au rapport</translation>
    </message>
    <message>
        <source>Open Overlay File</source>
        <translation>Ouvrir un fichier de superposition</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>L&apos;image n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Measurement Table</source>
        <translation>Tableau des mesures</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>Correction de distorsion</translation>
    </message>
    <message>
        <source>Distortion correction needs a camera head: the correction is made for the lens the head reports, at its lowest magnification.

Connect the camera head and try again.</source>
        <translation>La correction de distorsion nécessite une tête de caméra : la correction est calculée pour l&apos;objectif que la tête indique, à son plus faible grossissement.

Connectez la tête de caméra et réessayez.</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>Propriétés de la caméra</translation>
    </message>
    <message>
        <source>Camera Properties: exposure and white balance of the capillaroscope camera</source>
        <translation>Propriétés de la caméra : exposition et balance des blancs de la caméra du capillaroscope</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: only picture files open here, not folders.</source>
        <translation>« %1 » ne peut pas être ouvert : seuls des fichiers d&apos;images s&apos;ouvrent ici, pas des dossiers.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: only pictures open here (JPEG, PNG, BMP and TIFF files).</source>
        <translation>« %1 » ne peut pas être ouvert : seules des images s&apos;ouvrent ici (fichiers JPEG, PNG, BMP et TIFF).</translation>
    </message>
    <message>
        <source>This picture holds more measurements than the table can show.
The first %1 rows are shown; %2 rows were left out.</source>
        <translation>Cette image contient plus de mesures que le tableau ne peut en afficher.
Les %1 premières lignes sont affichées ; %2 lignes ont été omises.</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>ce n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a length unit</source>
        <translation>« %1 » n&apos;est pas une unité de longueur</translation>
    </message>
    <message>
        <source>not above zero</source>
        <translation>pas supérieur à zéro</translation>
    </message>
    <message>
        <source>outside the accepted range from %1 to %2</source>
        <translation>hors de la plage acceptée de %1 à %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 %3 (%4)</source>
        <translation>« %1 » : %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Grossissements</translation>
    </message>
    <message>
        <source>The settings file holds calibrations that cannot be used. These magnifications are uncalibrated until they are calibrated again:

%1</source>
        <translation>Le fichier de paramètres contient des calibrages inutilisables. Ces grossissements restent non calibrés jusqu&apos;à un nouveau calibrage :

%1</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Non calibré</translation>
    </message>
    <message>
        <source>The program restarts in the new language...</source>
        <translation>Le programme redémarre dans la nouvelle langue...</translation>
    </message>
    <message>
        <source>No copy of the file as it was could be kept: %1</source>
        <translation>Aucune copie du fichier tel qu’il était n’a pu être conservée : %1</translation>
    </message>
    <message>
        <source>The file as it was is kept as %1</source>
        <translation>Le fichier tel qu’il était est conservé sous %1</translation>
    </message>
    <message>
        <source>The settings file %1 held damaged values; these settings are back at their defaults:</source>
        <translation>Le fichier de paramètres %1 contenait des valeurs endommagées ; ces paramètres ont repris leur valeur par défaut :</translation>
    </message>
    <message>
        <source>Damaged Settings</source>
        <translation>Paramètres endommagés</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF)</source>
        <translation>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF)</translation>
    </message>
    <message>
        <source>DXF Drawing (*.dxf *.DXF)</source>
        <translation>Dessin DXF (*.dxf *.DXF)</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</translation>
    </message>
    <message>
        <source>Please wait while the calibration is in progress..</source>
        <translation>Veuillez patienter pendant l&apos;étalonnage..</translation>
    </message>
    <message>
        <source>The lens correction maps could not be saved to %1: %2

The live picture is corrected from the maps in memory for now; switching the correction on again makes and saves them anew.</source>
        <translation>Les cartes de correction de l&apos;objectif n&apos;ont pas pu être enregistrées dans %1 : %2

L&apos;image en direct est pour l&apos;instant corrigée à partir des cartes en mémoire ; réactiver la correction les recrée et les enregistre à nouveau.</translation>
    </message>
    <message>
        <source>The magnifications could not be saved in %1.
They are kept until the program ends, and saved again then.</source>
        <translation>Les grossissements n’ont pas pu être enregistrés dans %1.
Ils sont conservés jusqu’à la fin du programme, puis enregistrés de nouveau.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be created in %2: %3</source>
        <translation>Le dossier « %1 » n&apos;a pas pu être créé dans %2 : %3</translation>
    </message>
    <message>
        <source>a file of that name exists already.</source>
        <translation>un fichier de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder &apos;%1&apos; and all its contents?

It holds %2 file(s) and %3 folder(s).</source>
        <translation>Voulez-vous vraiment supprimer le dossier &apos;%1&apos; et tout son contenu ?

Il contient %2 fichier(s) et %3 dossier(s).</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>The damaged values could not be taken out of the file: %1</source>
        <translation>Les valeurs endommagées n&apos;ont pas pu être retirées du fichier : %1</translation>
    </message>
    <message>
        <source>Measurements Saved</source>
        <translation>Mesures enregistrées</translation>
    </message>
    <message>
        <source>The system ended the program while measurements were not saved.
They were saved with the picture as
%1</source>
        <translation>Le système a fermé le programme alors que des mesures n&apos;étaient pas enregistrées.
Elles ont été enregistrées avec l&apos;image sous
%1</translation>
    </message>
    <message>
        <source>Measurements Not Saved</source>
        <translation>Mesures non enregistrées</translation>
    </message>
    <message>
        <source>The system ended the program while measurements were not saved.
They could not be saved:
%1</source>
        <translation>Le système a fermé le programme alors que des mesures n&apos;étaient pas enregistrées.
Elles n&apos;ont pas pu être enregistrées :
%1</translation>
    </message>
    <message>
        <source>A copy is still running:
%1

Stop it and close? Nothing of the unfinished copy is kept. Cancel lets it finish.</source>
        <translation>Une copie est encore en cours :
%1

L&apos;arrêter et fermer ? Rien de la copie inachevée n&apos;est conservé. Annuler la laisse se terminer.</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>A copy is still running:
%1

Stop it and restart in the new language? Nothing of the unfinished copy is kept. Cancel lets it finish and keeps the language.</source>
        <translation>Une copie est encore en cours :
%1

L&apos;arrêter et redémarrer dans la nouvelle langue ? Rien de la copie inachevée n&apos;est conservé. Annuler la laisse se terminer et garde la langue.</translation>
    </message>
    <message>
        <source>The report&apos;s ID, name and notes are not kept when the program restarts in the new language.
Restart now? Cancel keeps the report and the language.</source>
        <translation>L&apos;identifiant, le nom et les notes du rapport ne sont pas conservés quand le programme redémarre dans la nouvelle langue.
Redémarrer maintenant ? Annuler garde le rapport et la langue.</translation>
    </message>
    <message>
        <source>The picture folder %1 is not there: the drive or network share that holds it may not be connected. Choose a folder in the folder tree.</source>
        <translation>Le dossier d&apos;images %1 est introuvable : le lecteur ou le partage réseau qui le contient n&apos;est peut-être pas connecté. Choisissez un dossier dans l&apos;arborescence des dossiers.</translation>
    </message>
    <message>
        <source>No picture folder is chosen. Choose one in the folder tree.</source>
        <translation>Aucun dossier d&apos;images n&apos;est choisi. Choisissez-en un dans l&apos;arborescence des dossiers.</translation>
    </message>
    <message>
        <source>Picture Folder</source>
        <translation>Dossier d&apos;images</translation>
    </message>
    <message>
        <source>The picture folder %1 is not there: the drive or network share that holds it may not be connected.

It stays the picture folder, and is opened at the next start when it is there. Until a folder is chosen in the folder tree, no picture, video or audio note is saved.</source>
        <translation>Le dossier d&apos;images %1 est introuvable : le lecteur ou le partage réseau qui le contient n&apos;est peut-être pas connecté.

Il reste le dossier d&apos;images et sera ouvert au prochain démarrage s&apos;il est disponible. Tant qu&apos;aucun dossier n&apos;est choisi dans l&apos;arborescence des dossiers, aucune image, vidéo ou note audio n&apos;est enregistrée.</translation>
    </message>
    <message>
        <source>The overlay window&apos;s picture</source>
        <translation>L&apos;image de la fenêtre de superposition</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged.</source>
        <translation>Le fichier de paramètres %1 était endommagé.</translation>
    </message>
    <message>
        <source>These damaged lines named no setting and were taken out: %1</source>
        <translation>Ces lignes endommagées ne désignaient aucun paramètre et ont été retirées : %1</translation>
    </message>
    <message>
        <source>These damaged lines were mended, nothing in them is lost: %1</source>
        <translation>Ces lignes endommagées ont été réparées, rien de leur contenu n&apos;est perdu : %1</translation>
    </message>
    <message>
        <source>A file is still being written:
%1

Stop it and close? It is not written, and a file of that name keeps what it had. Cancel lets it finish.</source>
        <translation>Un fichier est encore en cours d&apos;écriture :
%1

L&apos;arrêter et fermer ? Il n&apos;est pas écrit, et un fichier de ce nom garde ce qu&apos;il contenait. Annuler le laisse se terminer.</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1:
%2</source>
        <translation>Le PDF n&apos;a pas pu être écrit dans %1 :
%2</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>The measurements are still being saved in
%1

This goes on once the file is in place. Cancel goes back to the window while the save goes on.</source>
        <translation>Les mesures sont encore en cours d&apos;enregistrement dans
%1

La suite vient une fois le fichier en place. Annuler revient à la fenêtre pendant que l&apos;enregistrement continue.</translation>
    </message>
    <message>
        <source>A file is still being written:
%1

Stop it and restart in the new language? It is not written, and a file of that name keeps what it had. Cancel lets it finish and keeps the language.</source>
        <translation>Un fichier est encore en cours d&apos;écriture :
%1

L&apos;arrêter et redémarrer dans la nouvelle langue ? Il n&apos;est pas écrit, et un fichier de ce nom garde ce qu&apos;il contenait. Annuler le laisse se terminer et garde la langue.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read: %2
The program goes on without the settings it holds, and writes nothing over it until it ends.</source>
        <translation>Le fichier de paramètres %1 n&apos;a pas pu être lu : %2
Le programme continue sans les paramètres qu&apos;il contient et n&apos;écrit rien par-dessus jusqu&apos;à sa fermeture.</translation>
    </message>
    <message>
        <source>A change of the settings file %1 was made without waiting for its lock: %2
A change another running copy of the program makes at the same time may be lost. Further changes do not wait for it.</source>
        <translation>Une modification du fichier de paramètres %1 a été faite sans attendre son verrou : %2
Une modification faite au même moment par une autre instance du programme peut être perdue. Les modifications suivantes ne l&apos;attendent plus.</translation>
    </message>
    <message>
        <source>More settings files not named here: %1. The log names them.</source>
        <translation>Autres fichiers de paramètres non nommés ici : %1. Le journal les nomme.</translation>
    </message>
    <message>
        <source>Settings Files</source>
        <translation>Fichiers de paramètres</translation>
    </message>
    <message>
        <source>The copy ended before you answered, and is kept whole. Close again to exit.</source>
        <translation>La copie s’est terminée avant votre réponse et est conservée entière. Fermez à nouveau pour quitter.</translation>
    </message>
</context>
<context>
    <name>BrelvantaMeasurementsHandler</name>
    <message>
        <source>Ratio</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Vous devez saisir une distance supérieure à zéro.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>Échec de l&apos;exportation !</translation>
    </message>
    <message>
        <source>No Measurements to Export!</source>
        <translation>Aucune mesure à exporter !</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Exporter Excel sous</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Fichier Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>Erreur d&apos;exportation !</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>Échec de l&apos;exportation de la feuille Excel ! Excel n&apos;est probablement pas installé !
 Voulez-vous exporter en CSV ?</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>Échec de l&apos;exportation de la feuille CSV !</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>Grossissement : 	 Aucun grossissement</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>Grossissement : 	</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>Titre : 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>Résolution : 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>Appareil : 	</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet!</source>
        <translation>Échec de l&apos;exportation de la feuille Excel !</translation>
    </message>
</context>
<context>
    <name>BrelvantaMeasurementsSegment</name>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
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
        <translation>pouce</translation>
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
        <translation>Distance</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diamètre</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Périmètre</translation>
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
        <translation>pcs</translation>
    </message>
</context>
<context>
    <name>BrelvantaMessageBox</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
</context>
<context>
    <name>BrelvantaPicturesLoader</name>
    <message>
        <source>at %1 × %2 pixels it is too large for a thumbnail.</source>
        <translation>avec %1 × %2 pixels, elle est trop grande pour une vignette.</translation>
    </message>
</context>
<context>
    <name>BrelvantaRectangleOverlay</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
</context>
<context>
    <name>BrelvantaRulerOverlay</name>
    <message>
        <source>Ruler</source>
        <translation>Règle</translation>
    </message>
</context>
<context>
    <name>BrelvantaSceneHandler</name>
    <message>
        <source>Image Saved!</source>
        <translation>Image enregistrée !</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>BrelvantaSettings</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>BRELVANTA Preferences</source>
        <translation>Préférences BRELVANTA</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <source>Latest First</source>
        <translation>Les plus récents d&apos;abord</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Sort Icons</source>
        <translation>Tri des icônes</translation>
    </message>
    <message>
        <source>Hide Delete Messages</source>
        <translation>Masquer les messages de suppression</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Change Font and Color</source>
        <translation>Changer la police et la couleur</translation>
    </message>
    <message>
        <source>1:Lowest Scale to 3:Highest Scale</source>
        <translation>1 : échelle la plus petite à 3 : échelle la plus grande</translation>
    </message>
    <message>
        <source>Crosshair scale</source>
        <translation>Échelle du réticule</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Auto Snap for measurements</source>
        <translation>Accrochage automatique des mesures</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Afficher/Masquer</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>Modifier :</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>Catégories de comptage</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Paramètres de mesure</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Épaisseur des lignes</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>Couleur des motifs superposés :</translation>
    </message>
    <message>
        <source>Color of Measurement Lines and Drawings</source>
        <translation>Couleur des lignes de mesure et des dessins</translation>
    </message>
    <message>
        <source>Color and Font of Measurement Text</source>
        <translation>Couleur et police du texte des mesures</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Video Recording Time Limit</source>
        <translation>Durée maximale d&apos;enregistrement vidéo</translation>
    </message>
    <message>
        <source>Video and Image Settings</source>
        <translation>Paramètres vidéo et image</translation>
    </message>
    <message>
        <source>Image name prefix</source>
        <translation>Préfixe du nom d&apos;image</translation>
    </message>
    <message>
        <source>Change image format</source>
        <translation>Changer le format d&apos;image</translation>
    </message>
    <message>
        <source>Save Auto Focus Stacking Images</source>
        <translation>Enregistrer les images de l&apos;empilement automatique</translation>
    </message>
    <message>
        <source>Ultra, 22 Images (Slow)</source>
        <translation>Ultra, 22 images (lent)</translation>
    </message>
    <message>
        <source>High, 16 Images</source>
        <translation>Élevé, 16 images</translation>
    </message>
    <message>
        <source>Medium, 10 Images</source>
        <translation>Moyen, 10 images</translation>
    </message>
    <message>
        <source>Low, 6 Images (Fast)</source>
        <translation>Faible, 6 images (rapide)</translation>
    </message>
    <message>
        <source>High: More images are captured within specified depth of field.Processing time is high.</source>
        <translation>Élevé : davantage d&apos;images sont prises dans la profondeur de champ indiquée. Le traitement est long.</translation>
    </message>
    <message>
        <source>Low:Less images are captured with specified depth of field. Processing time is shorter.</source>
        <translation>Faible : moins d&apos;images sont prises dans la profondeur de champ indiquée. Le traitement est plus court.</translation>
    </message>
    <message>
        <source>Focus Stack Settings</source>
        <translation>Paramètres d&apos;empilement de mise au point</translation>
    </message>
    <message>
        <source>Automated Focus Stacking Levels</source>
        <translation>Niveaux de l&apos;empilement de mise au point automatique</translation>
    </message>
    <message>
        <source>Enable Password</source>
        <translation>Activer le mot de passe</translation>
    </message>
    <message>
        <source>Enable password for camera controls</source>
        <translation>Activer le mot de passe pour les commandes de la caméra</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Paramètres du mot de passe</translation>
    </message>
    <message>
        <source>Camera Controls Password</source>
        <translation>Mot de passe des commandes de la caméra</translation>
    </message>
    <message>
        <source>Change Camera Controls Password</source>
        <translation>Changer le mot de passe des commandes de la caméra</translation>
    </message>
    <message>
        <source>~%1MB Size</source>
        <translation>~%1 Mo</translation>
    </message>
    <message>
        <source>~%1GB Size</source>
        <translation>~%1 Go</translation>
    </message>
    <message>
        <source>The preferences could not be saved in %1.</source>
        <translation>Les préférences n&apos;ont pas pu être enregistrées dans %1.</translation>
    </message>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>Les mots de passe ne correspondent pas ! Réessayez !</translation>
    </message>
    <message>
        <source>Passwords doesn&apos;t match!</source>
        <translation>Les mots de passe ne correspondent pas !</translation>
    </message>
</context>
<context>
    <name>BrelvantaVideoWrite</name>
    <message>
        <source>the video encoder cannot write this file</source>
        <translation>l&apos;encodeur vidéo ne peut pas écrire ce fichier</translation>
    </message>
    <message>
        <source>the file cannot grow</source>
        <translation>le fichier ne peut plus grandir</translation>
    </message>
    <message>
        <source>%1 (%2 MB free on the disk; the next frames and the file&apos;s index need %3 MB)</source>
        <translation>%1 (%2 Mo libres sur le disque ; les images suivantes et l&apos;index du fichier demandent %3 Mo)</translation>
    </message>
    <message>
        <source>no frame came from the camera</source>
        <translation>aucune image n&apos;est venue de la caméra</translation>
    </message>
    <message>
        <source>the file holds %1 of %2 frames</source>
        <translation>le fichier contient %1 images sur %2</translation>
    </message>
    <message>
        <source>the video encoder takes frames of at most %1 × %1 pixels; the camera&apos;s are %2 × %3</source>
        <translation>l&apos;encodeur vidéo accepte des images de %1 × %1 pixels au plus ; celles de la caméra font %2 × %3</translation>
    </message>
</context>
<context>
    <name>CameraCaptureBox</name>
    <message>
        <source>Play/Pause [Space]</source>
        <translation>Lecture/Pause [Espace]</translation>
    </message>
    <message>
        <source>Save as Copy [Ctrl+A]</source>
        <translation>Enregistrer une copie [Ctrl+A]</translation>
    </message>
    <message>
        <source>Save Image [F10]</source>
        <translation>Enregistrer l&apos;image [F10]</translation>
    </message>
    <message>
        <source>Capture Image [F11]</source>
        <translation>Capturer l&apos;image [F11]</translation>
    </message>
    <message>
        <source>Record Audio [F1]</source>
        <translation>Enregistrer l&apos;audio [F1]</translation>
    </message>
    <message>
        <source>Capture Video [F9]</source>
        <translation>Capturer une vidéo [F9]</translation>
    </message>
    <message>
        <source>Stop Recording [F1]</source>
        <translation>Arrêter l&apos;enregistrement [F1]</translation>
    </message>
</context>
<context>
    <name>CameraControl</name>
    <message>
        <source>Camera Control</source>
        <translation>Commande de la caméra</translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation>Configuration de la caméra</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>Working Distance</source>
        <translation>Distance de travail</translation>
    </message>
    <message>
        <source>DefaultValue is 230mm. Check Help for more information!</source>
        <translation>La valeur par défaut est 230 mm. Consultez l&apos;aide pour plus d&apos;informations !</translation>
    </message>
    <message>
        <source>Lens Distortion Correction</source>
        <translation>Correction de la distorsion</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Taille de l&apos;écran</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Default Screen Size is 24 Inch. Check Help for more information!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La taille d&apos;écran par défaut est de 24 pouces. Consultez l&apos;aide pour plus d&apos;informations !&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Macro Lens</source>
        <translation>Objectif macro</translation>
    </message>
    <message>
        <source>Change Lens</source>
        <translation>Changer de lentille</translation>
    </message>
    <message>
        <source>No Lens</source>
        <translation>Sans lentille</translation>
    </message>
    <message>
        <source>+1 Lens</source>
        <translation>Lentille +1</translation>
    </message>
    <message>
        <source>+2 Lens</source>
        <translation>Lentille +2</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>Lentille +3</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>Lentille +5</translation>
    </message>
    <message>
        <source>Select Camera</source>
        <translation>Choisir la caméra</translation>
    </message>
    <message>
        <source>No Brelvanta Camera Detected!!</source>
        <translation>Aucune caméra Brelvanta détectée !!</translation>
    </message>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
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
        <translation>Activer/désactiver la correction de la distorsion</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>MARCHE</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Optics</source>
        <translation>Optique</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Mise au point auto</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>Activer/désactiver la mise au point auto</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Decrease Zoom</source>
        <translation>Réduire le zoom</translation>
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
        <translation>Augmenter le zoom</translation>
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
        <translation>Diaphragme</translation>
    </message>
    <message>
        <source>Decrease Iris</source>
        <translation>Fermer le diaphragme</translation>
    </message>
    <message>
        <source>Increase Iris</source>
        <translation>Ouvrir le diaphragme</translation>
    </message>
    <message>
        <source>Increase Focus</source>
        <translation>Augmenter la mise au point</translation>
    </message>
    <message>
        <source>Decrease Focus</source>
        <translation>Réduire la mise au point</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Chaud</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Froid</translation>
    </message>
    <message>
        <source>One Push</source>
        <translation>Une pression</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Auto Brightness</source>
        <translation>Luminosité auto</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Brightness</source>
        <translation>Activer/désactiver la luminosité auto</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Exp.</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>Réduire l&apos;exposition</translation>
    </message>
    <message>
        <source>Increase Exposure</source>
        <translation>Augmenter l&apos;exposition</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturateur</translation>
    </message>
    <message>
        <source>Decrease Shutter</source>
        <translation>Réduire l&apos;obturateur</translation>
    </message>
    <message>
        <source>Increase Shutter</source>
        <translation>Augmenter l&apos;obturateur</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Decrease Gain</source>
        <translation>Réduire le gain</translation>
    </message>
    <message>
        <source>Increase Gain</source>
        <translation>Augmenter le gain</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Préréglage 2</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Préréglage 5</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Préréglage 4</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Préréglage 3</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Préréglage 1</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 2 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 2 pour l&apos;empilement de mise au point</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 1 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 1 pour l&apos;empilement de mise au point</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 3 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 3 pour l&apos;empilement de mise au point</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 4 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 4 pour l&apos;empilement de mise au point</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 5 for Focus Stacking</source>
        <translation>Activer/désactiver le préréglage 5 pour l&apos;empilement de mise au point</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Enregistré !</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Hide Camera Controls</source>
        <translation>Masquer les commandes de la caméra</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Déconnecter la caméra</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>+5 Lens</source>
        <translation>Lentille +5</translation>
    </message>
    <message>
        <source>+10 Lens</source>
        <translation>Lentille +10</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>Lentille +3</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>The preset could not be saved.</source>
        <translation>Le préréglage n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>CameraControlsLock</name>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>Les mots de passe ne correspondent pas ! Réessayez !</translation>
    </message>
</context>
<context>
    <name>CameraControlsPassword</name>
    <message>
        <source>Camera Controls Login</source>
        <translation>Connexion aux commandes de la caméra</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>BRELVANTA Camera Controls Login</source>
        <translation>BRELVANTA Connexion aux commandes de la caméra</translation>
    </message>
    <message>
        <source>Type Password:</source>
        <translation>Saisissez le mot de passe :</translation>
    </message>
    <message>
        <source>Wrong Password! If you forgot your password, contact Brelvanta!</source>
        <translation>Mot de passe incorrect ! Si vous avez oublié votre mot de passe, contactez Brelvanta !</translation>
    </message>
    <message>
        <source>Password should not contain empty space!</source>
        <translation>Le mot de passe ne doit pas contenir d&apos;espace !</translation>
    </message>
    <message>
        <source>Password should not be empty!</source>
        <translation>Le mot de passe ne doit pas être vide !</translation>
    </message>
    <message>
        <source>The password could not be saved.</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The stored password is missing or damaged. Type the master password:</source>
        <translation>Le mot de passe enregistré est absent ou endommagé. Saisissez le mot de passe maître :</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustment</name>
    <message>
        <source>Adjust Image</source>
        <translation>Ajuster l&apos;image</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustmentVideo</name>
    <message>
        <source>Video Adjustment</source>
        <translation>Réglage vidéo</translation>
    </message>
</context>
<context>
    <name>ControlPassword</name>
    <message>
        <source>Camera Controls Password</source>
        <translation>Mot de passe des commandes de la caméra</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Set Camera Controls Password:</source>
        <translation>Définir le mot de passe des commandes de la caméra :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation>Confirmez le mot de passe :</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CountingForm</name>
    <message>
        <source>Counting</source>
        <translation>Comptage</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>Police et couleur</translation>
    </message>
</context>
<context>
    <name>DXFImage</name>
    <message>
        <source>Read Error!</source>
        <translation>Erreur de lecture !</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>Le fichier actuel n&apos;a pas pu être ouvert !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>The graticule picture could not be saved:</source>
        <translation>L&apos;image du réticule n&apos;a pas pu être enregistrée :</translation>
    </message>
</context>
<context>
    <name>DXFScene</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Show/Hide Text</source>
        <translation>Afficher/masquer le texte</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>Police et couleur</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Rescale</source>
        <translation>Mettre à l’échelle</translation>
    </message>
    <message>
        <source>Scale Value</source>
        <translation>Facteur d’échelle</translation>
    </message>
    <message>
        <source>Drawing Thickness</source>
        <translation>Épaisseur du dessin</translation>
    </message>
    <message>
        <source>Thickness Value</source>
        <translation>Valeur d’épaisseur</translation>
    </message>
</context>
<context>
    <name>DXFThresh</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>DXF Thresholding</source>
        <translation>Seuillage DXF</translation>
    </message>
    <message>
        <source>Auto Thresholding</source>
        <translation>Seuillage automatique</translation>
    </message>
    <message>
        <source>Manual Thresholding</source>
        <translation>Seuillage manuel</translation>
    </message>
    <message>
        <source>Filter Strength</source>
        <translation>Intensité du filtre</translation>
    </message>
    <message>
        <source>Lower Threshold Pixel Value</source>
        <translation>Seuil inférieur (valeur de pixel)</translation>
    </message>
    <message>
        <source>Higher Threshold Pixel Value</source>
        <translation>Seuil supérieur (valeur de pixel)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>DeviceAudioSource</name>
    <message>
        <source>The audio input &quot;%1&quot; could not be started.</source>
        <translation>L&apos;entrée audio « %1 » n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>The audio input &quot;%1&quot; stopped delivering sound.</source>
        <translation>L&apos;entrée audio « %1 » ne fournit plus de son.</translation>
    </message>
</context>
<context>
    <name>DeviceResolutionDialog</name>
    <message>
        <source>Device Resolution</source>
        <translation>Résolution du périphérique</translation>
    </message>
    <message>
        <source>Ultra HD resolution (3840 x 2160) at 25 FPS</source>
        <translation>Résolution Ultra HD (3840 x 2160) à 25 i/s</translation>
    </message>
    <message>
        <source>Full HD resolution (1920 x 1080) at 60 FPS</source>
        <translation>Résolution Full HD (1920 x 1080) à 60 i/s</translation>
    </message>
    <message>
        <source>HD resolution (1280 x 720) at 60 FPS</source>
        <translation>Résolution HD (1280 x 720) à 60 i/s</translation>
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
        <translation>Texte d&apos;annotation</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Saisissez le texte d&apos;annotation : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DxfDrawingWriter</name>
    <message>
        <source>its entities %1;</source>
        <translation>ses entités %1 ;</translation>
    </message>
    <message>
        <source>its layers, units, version and other settings. The drawing is saved as this window shows it.</source>
        <translation>ses calques, unités, version et autres réglages. Le dessin est enregistré tel que cette fenêtre l&apos;affiche.</translation>
    </message>
    <message>
        <source>%1 was changed, moved or removed since it was opened.</source>
        <translation>%1 a été modifié, déplacé ou supprimé depuis son ouverture.</translation>
    </message>
    <message>
        <source>The save can write neither in their own bytes nor as the window shows them these entities of %1:</source>
        <translation>L&apos;enregistrement ne peut écrire ces entités de %1 ni dans leurs propres octets ni telles que la fenêtre les montre :</translation>
    </message>
    <message>
        <source>The save cannot copy %1 as it was opened, so it cannot keep what the window does not show:</source>
        <translation>L&apos;enregistrement ne peut pas copier %1 tel qu&apos;il a été ouvert ; il ne peut donc pas conserver ce que la fenêtre n&apos;affiche pas :</translation>
    </message>
    <message>
        <source>The ENTITIES section of %1 has no end (ENDSEC).</source>
        <translation>La section ENTITIES de %1 n&apos;a pas de fin (ENDSEC).</translation>
    </message>
    <message>
        <source>%1 holds no ENTITIES section to save into.</source>
        <translation>%1 ne contient aucune section ENTITIES dans laquelle enregistrer.</translation>
    </message>
    <message>
        <source>%1 is larger than 2 GiB, more than a save over it can copy.</source>
        <translation>%1 dépasse 2 Gio, plus que ce qu&apos;un enregistrement par-dessus peut copier.</translation>
    </message>
    <message>
        <source>The save cannot write the edits of these entities of %1 in their own bytes (a plane turned away from the drawing&apos;s, or a point it cannot read), so it writes them anew as the window shows them, without their linetype, lineweight and extended data:</source>
        <translation>L&apos;enregistrement ne peut pas écrire les modifications de ces entités de %1 dans leurs propres octets (un plan incliné par rapport à celui du dessin ou un point illisible) ; il les réécrit donc telles que la fenêtre les montre, sans leur type de ligne, leur épaisseur de ligne ni leurs données étendues :</translation>
    </message>
</context>
<context>
    <name>DxfImport</name>
    <message>
        <source>The file could not be opened.</source>
        <translation>Le fichier n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file is not a DXF drawing in text form.</source>
        <translation>Le fichier n&apos;est pas un dessin DXF au format texte.</translation>
    </message>
    <message>
        <source>The file ends before the end of the drawing; it may have been cut short.</source>
        <translation>Le fichier se termine avant la fin du dessin ; il a peut-être été tronqué.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message numerus="yes">
        <source>%n entities beyond the limit of one drawing were skipped.</source>
        <translation>
            <numerusform>%n entité au-delà de la limite d&apos;un dessin a été ignorée.</numerusform>
            <numerusform>%n entités au-delà de la limite d&apos;un dessin ont été ignorées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values were cut to a size that can be drawn.</source>
        <translation>
            <numerusform>%n valeur a été réduite à une taille qui peut être dessinée.</numerusform>
            <numerusform>%n valeurs ont été réduites à une taille qui peut être dessinée.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entities of kinds that cannot be shown were skipped: %1.</source>
        <translation>
            <numerusform>%n entité d&apos;un type qui ne peut pas être affiché a été ignorée : %1.</numerusform>
            <numerusform>%n entités de types qui ne peuvent pas être affichés ont été ignorées : %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entities with values that cannot be drawn were skipped: %1.</source>
        <translation>
            <numerusform>%n entité avec des valeurs impossibles à dessiner a été ignorée : %1.</numerusform>
            <numerusform>%n entités avec des valeurs impossibles à dessiner ont été ignorées : %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n block references nested deeper than %1 levels were not drawn.</source>
        <translation>
            <numerusform>%n référence de bloc imbriquée au-delà de %1 niveaux n&apos;a pas été dessinée.</numerusform>
            <numerusform>%n références de bloc imbriquées au-delà de %1 niveaux n&apos;ont pas été dessinées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 should hold a group code (a whole number) but reads &quot;%2&quot;: the file is damaged.</source>
        <translation>La ligne %1 devrait contenir un code de groupe (un nombre entier) mais contient « %2 » : le fichier est endommagé.</translation>
    </message>
    <message>
        <source>Line %1 should hold a number (group %2) but reads &quot;%3&quot;: the file is damaged.</source>
        <translation>La ligne %1 devrait contenir un nombre (groupe %2) mais contient « %3 » : le fichier est endommagé.</translation>
    </message>
    <message>
        <source>Line %1 should hold a whole number (group %2) but reads &quot;%3&quot;: the file is damaged.</source>
        <translation>La ligne %1 devrait contenir un nombre entier (groupe %2) mais contient « %3 » : le fichier est endommagé.</translation>
    </message>
    <message>
        <source>Counts in the file that announce more values than follow them were read as the values that follow: %1.</source>
        <translation>Des nombres annoncés dans le fichier, supérieurs aux valeurs qui les suivent, ont été lus comme les valeurs qui suivent : %1.</translation>
    </message>
    <message>
        <source>Block references left out when the drawing reached its limit (%1 entities in all, %2 of them drawn by block references): %3.</source>
        <translation>Références de bloc omises quand le dessin a atteint sa limite (%1 entités en tout, dont %2 dessinées par des références de bloc) : %3.</translation>
    </message>
    <message>
        <source>Whole numbers beyond the largest a drawing can hold (2147483647), read as that number: %1.</source>
        <translation>Nombres entiers au-delà du plus grand qu&apos;un dessin peut contenir (2147483647), lus comme ce nombre : %1.</translation>
    </message>
    <message>
        <source>Texts shown by their first %1 characters (a save keeps them whole): %2.</source>
        <translation>Textes affichés par leurs %1 premiers caractères (un enregistrement les garde entiers) : %2.</translation>
    </message>
</context>
<context>
    <name>DxfWindow</name>
    <message>
        <source>Open DXF File</source>
        <translation>Ouvrir un fichier DXF</translation>
    </message>
    <message>
        <source>Save Overlay as DXF/PNG</source>
        <translation>Enregistrer la superposition en DXF/PNG</translation>
    </message>
    <message>
        <source>Save All as PNG</source>
        <translation>Tout enregistrer en PNG</translation>
    </message>
    <message>
        <source>Live/Freeze</source>
        <translation>En direct/Figer</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Magnification Tracking</source>
        <translation>Suivi du grossissement</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Commandes de la caméra</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Taille de pixel étalonnée : </translation>
    </message>
    <message>
        <source>Reading the drawing...</source>
        <translation>Lecture du dessin...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>Erreur de lecture !</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>Le fichier actuel n&apos;a pas pu être ouvert !</translation>
    </message>
    <message>
        <source>DXF File</source>
        <translation>Fichier DXF</translation>
    </message>
    <message>
        <source>Choose DXF File</source>
        <translation>Choisir un fichier DXF</translation>
    </message>
    <message>
        <source>Vector File (*.dxf)</source>
        <translation>Fichier vectoriel (*.dxf)</translation>
    </message>
    <message>
        <source>Erase all!</source>
        <translation>Tout effacer !</translation>
    </message>
    <message>
        <source>Drawings will be erased! Are you sure you want to continue?</source>
        <translation>Les dessins seront effacés ! Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Failed to save DXF file. DXF drawings are empty!</source>
        <translation>Échec de l&apos;enregistrement du fichier DXF. Les dessins DXF sont vides !</translation>
    </message>
    <message>
        <source>Save DXF File</source>
        <translation>Enregistrer le fichier DXF</translation>
    </message>
    <message>
        <source>The file could not be saved:</source>
        <translation>Le fichier n&apos;a pas pu être enregistré :</translation>
    </message>
    <message>
        <source>Failed to save DXF file as an Image. DXF drawings are empty!</source>
        <translation>Échec de l&apos;enregistrement du fichier DXF en image. Les dessins DXF sont vides !</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>Image enregistrée !</translation>
    </message>
    <message>
        <source>Select </source>
        <translation>Sélectionner </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>Tracer une ligne</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polyligne</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>Tracer un cercle</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>Tracer un polygone</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Tracer un rectangle</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>Tracer une ellipse</translation>
    </message>
    <message>
        <source>Draw Annotation</source>
        <translation>Ajouter une annotation</translation>
    </message>
    <message>
        <source>Select a DXF file to enable drawings!</source>
        <translation>Choisissez un fichier DXF pour activer le dessin !</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Détection optique des contours</translation>
    </message>
    <message>
        <source>Move DXF Items</source>
        <translation>Déplacer les éléments DXF</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Déplacer vers la gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Déplacer vers la droite</translation>
    </message>
    <message>
        <source>DXF File(*.dxf)</source>
        <translation>Fichier DXF(*.dxf)</translation>
    </message>
    <message>
        <source>Image(*.png *.PNG)</source>
        <translation>Image(*.png *.PNG)</translation>
    </message>
    <message>
        <source>All the unsaved drawings will be erased.
Are you sure you want to choose another DXF drawing?</source>
        <translation>Tous les dessins non enregistrés seront effacés.
Voulez-vous vraiment choisir un autre dessin DXF ?</translation>
    </message>
    <message>
        <source>Close DXF Edit and Overlay</source>
        <translation>Fermer l&apos;édition et la superposition DXF</translation>
    </message>
    <message>
        <source>Unsaved drawings will be erased.
Are you sure you want to close?</source>
        <translation>Les dessins non enregistrés seront effacés.
Voulez-vous vraiment fermer ?</translation>
    </message>
    <message>
        <source>Save it anyway?</source>
        <translation>L&apos;enregistrer quand même ?</translation>
    </message>
    <message>
        <source>The save writes these entities of %1 as what the window shows of them, not as the file has them (a block reference as the lines it draws):</source>
        <translation>L&apos;enregistrement écrit ces entités de %1 telles que la fenêtre les affiche, et non telles que le fichier les contient (une référence de bloc devient les lignes qu&apos;elle dessine) :</translation>
    </message>
</context>
<context>
    <name>FileCopier</name>
    <message>
        <source>No destination was chosen.</source>
        <translation>Aucune destination n&apos;a été choisie.</translation>
    </message>
    <message>
        <source>The source and the destination are the same file.</source>
        <translation>La source et la destination sont le même fichier.</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>La copie a été annulée.</translation>
    </message>
    <message>
        <source>The source changed while it was copied.</source>
        <translation>La source a changé pendant la copie.</translation>
    </message>
</context>
<context>
    <name>FileErrorText</name>
    <message>
        <source>the disk is full. Free some space on it, or choose another disk, and try again.</source>
        <translation>le disque est plein. Libérez de l&apos;espace ou choisissez un autre disque, puis réessayez.</translation>
    </message>
    <message>
        <source>your share of the disk (quota) is used up. Free some space, or choose another disk, and try again.</source>
        <translation>votre quota d&apos;espace disque est épuisé. Libérez de l&apos;espace ou choisissez un autre disque, puis réessayez.</translation>
    </message>
    <message>
        <source>the disk is read-only (write-protected). Choose another disk.</source>
        <translation>le disque est en lecture seule (protégé en écriture). Choisissez un autre disque.</translation>
    </message>
    <message>
        <source>you do not have permission to change files there. Choose another folder.</source>
        <translation>vous n&apos;avez pas l&apos;autorisation de modifier des fichiers à cet endroit. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>the file is too large for that disk.</source>
        <translation>le fichier est trop volumineux pour ce disque.</translation>
    </message>
    <message>
        <source>the name is too long for that disk.</source>
        <translation>le nom est trop long pour ce disque.</translation>
    </message>
    <message>
        <source>the disk could not be read or written. Check that it is still connected.</source>
        <translation>le disque n&apos;a pas pu être lu ou écrit. Vérifiez qu&apos;il est toujours connecté.</translation>
    </message>
    <message>
        <source>the file or folder does not exist (any more).</source>
        <translation>le fichier ou le dossier n&apos;existe pas (ou plus).</translation>
    </message>
    <message>
        <source>too many files are open. Close some programs and try again.</source>
        <translation>trop de fichiers sont ouverts. Fermez des programmes et réessayez.</translation>
    </message>
    <message>
        <source>the copy could not be written. Check that the disk is not full and can be written.</source>
        <translation>la copie n&apos;a pas pu être écrite. Vérifiez que le disque n&apos;est pas plein et qu&apos;il est accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>FilePaste</name>
    <message>
        <source>its comment file could not follow it; the picture is now named %1.</source>
        <translation>son fichier de commentaires n&apos;a pas pu le suivre ; l&apos;image s&apos;appelle maintenant %1.</translation>
    </message>
    <message>
        <source>no free name was found for it in the folder.</source>
        <translation>aucun nom libre n&apos;a été trouvé pour lui dans le dossier.</translation>
    </message>
    <message>
        <source>%1 could not be pasted: %2</source>
        <translation>%1 n&apos;a pas pu être collé : %2</translation>
    </message>
    <message>
        <source>%1 was copied but could not be removed from its folder.</source>
        <translation>%1 a été copié mais n&apos;a pas pu être retiré de son dossier.</translation>
    </message>
    <message>
        <source>a folder cannot be pasted into itself.</source>
        <translation>un dossier ne peut pas être collé dans lui-même.</translation>
    </message>
    <message>
        <source>In %1, these are no files, folders or links and were not copied: %2</source>
        <translation>Dans %1, ces éléments ne sont ni des fichiers, ni des dossiers, ni des liens et n&apos;ont pas été copiés : %2</translation>
    </message>
</context>
<context>
    <name>FileSaver</name>
    <message>
        <source>The file as it was is unchanged.</source>
        <translation>Le fichier tel qu’il était n’a pas été modifié.</translation>
    </message>
    <message>
        <source>No part of it was left on the disk.</source>
        <translation>Aucune partie n’en est restée sur le disque.</translation>
    </message>
    <message>
        <source>the file is read-only. Save it under another name, or allow changes to it first.</source>
        <translation>le fichier est en lecture seule. Enregistrez-le sous un autre nom ou autorisez d’abord sa modification.</translation>
    </message>
    <message>
        <source>the file could not be written whole.</source>
        <translation>le fichier n’a pas pu être écrit en entier.</translation>
    </message>
    <message>
        <source>the file has other names (hard links), which would keep its old content if it were replaced. Save it under another name.</source>
        <translation>le fichier a d&apos;autres noms (liens physiques), qui garderaient son ancien contenu s&apos;il était remplacé. Enregistrez-le sous un autre nom.</translation>
    </message>
    <message>
        <source>the file belongs to a group you are not a member of, which would lose its rights to it if it were replaced. Save it under another name.</source>
        <translation>le fichier appartient à un groupe dont vous n&apos;êtes pas membre, qui perdrait ses droits sur lui s&apos;il était remplacé. Enregistrez-le sous un autre nom.</translation>
    </message>
    <message>
        <source>another program saved a file under this name meanwhile. That file was kept as it is, and nothing of this one was left on the disk.</source>
        <translation>un autre programme a enregistré un fichier sous ce nom entre-temps. Ce fichier a été conservé tel quel, et rien de celui-ci n&apos;est resté sur le disque.</translation>
    </message>
</context>
<context>
    <name>FocusStackingWidget</name>
    <message>
        <source>Focus Stacking</source>
        <translation>Empilement de mise au point</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automate Focus Stacking</source>
        <translation>Empilement de mise au point automatique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Manual Focus Stacking</source>
        <translation>Empilement de mise au point manuel</translation>
    </message>
    <message>
        <source>Clear all Images</source>
        <translation>Effacer toutes les images</translation>
    </message>
    <message>
        <source>Choose images from the folder</source>
        <translation>Choisir des images dans le dossier</translation>
    </message>
    <message>
        <source>Enhanced Focus Stacking</source>
        <translation>Empilement de mise au point amélioré</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Can add a Maximum of 40 Images!</source>
        <translation>40 images au maximum peuvent être ajoutées !</translation>
    </message>
    <message>
        <source>Color images are only allowed!</source>
        <translation>Seules les images en couleur sont autorisées !</translation>
    </message>
    <message>
        <source>Images should have same Size!</source>
        <translation>Les images doivent avoir la même taille !</translation>
    </message>
    <message>
        <source>Select a minimum of 2 images!!</source>
        <translation>Sélectionnez au moins 2 images !!</translation>
    </message>
    <message>
        <source>Failed to Process. Check Images!!</source>
        <translation>Échec du traitement. Vérifiez les images !!</translation>
    </message>
    <message>
        <source>Processing....</source>
        <translation>Traitement en cours....</translation>
    </message>
    <message>
        <source>Processed!!!</source>
        <translation>Traitement terminé !!!</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Ouvrir des images</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Tous les fichiers (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Only the first 40 Images are stored!!</source>
        <translation>Seules les 40 premières images sont conservées !!</translation>
    </message>
    <message>
        <source>Auto needs the camera head, and none was found. Stack pictures by hand with Manual.</source>
        <translation>Auto a besoin de la tête de caméra, et aucune n&apos;a été trouvée. Empilez les images à la main avec Manuel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stacked: %2</source>
        <translation>« %1 » ne peut pas être empilée : %2</translation>
    </message>
</context>
<context>
    <name>FullVersionMenu</name>
    <message>
        <source>Measurement Menu</source>
        <translation>Menu Mesure</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>OverLay Menu</source>
        <translation>Menu Superposition</translation>
    </message>
    <message>
        <source>Annotation and Count</source>
        <translation>Annotation et comptage</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Comparer les images</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Paramètres du périphérique</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Commandes de la caméra</translation>
    </message>
    <message>
        <source>Focus Stacking</source>
        <translation>Empilement de mise au point</translation>
    </message>
    <message>
        <source>Predefined Calibrations</source>
        <translation>Étalonnages prédéfinis</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Réglage de l&apos;image</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>Correction de la distorsion</translation>
    </message>
</context>
<context>
    <name>GaugeDialog</name>
    <message>
        <source>GaugeDialog</source>
        <translation>Jauge</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Jauge</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Saisissez le texte d&apos;annotation : </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>The page does not exist (xdg-open, exit code 2).</source>
        <translation>La page n&apos;existe pas (xdg-open, code de sortie 2).</translation>
    </message>
    <message>
        <source>No web browser or other program for web pages was found (xdg-open, exit code 3).</source>
        <translation>Aucun navigateur web ni autre programme pour les pages web n&apos;a été trouvé (xdg-open, code de sortie 3).</translation>
    </message>
    <message>
        <source>The program for web pages failed (xdg-open, exit code 4).</source>
        <translation>Le programme pour les pages web a échoué (xdg-open, code de sortie 4).</translation>
    </message>
    <message>
        <source>xdg-open ended with exit code %1.</source>
        <translation>xdg-open s&apos;est terminé avec le code de sortie %1.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>Écrivez vos commentaires ici.</translation>
    </message>
</context>
<context>
    <name>ImageComparisonFrame</name>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Non calibré</translation>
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
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>1 Image</source>
        <translation>1 image</translation>
    </message>
    <message>
        <source>2 Images</source>
        <translation>2 images</translation>
    </message>
    <message>
        <source>4 Images</source>
        <translation>4 images</translation>
    </message>
    <message>
        <source>Overlay Images</source>
        <translation>Superposer les images</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Sync View</source>
        <translation>Synchroniser les vues</translation>
    </message>
    <message>
        <source>Panorama View</source>
        <translation>Vue panoramique</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>Ajuster à la vue</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Lateral displacement</source>
        <translation>Déplacement latéral</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Réinitialiser la rotation</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Réinitialiser l&apos;échelle</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Réinitialiser l&apos;opacité</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture that can be compared.</source>
        <translation>« %1 » n&apos;est pas une image comparable.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read: %2</source>
        <translation>« %1 » n&apos;a pas pu être lue : %2</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Assemblage d&apos;images</translation>
    </message>
    <message>
        <source>Not enough images to perform stitching!</source>
        <translation>Pas assez d&apos;images pour l&apos;assemblage !</translation>
    </message>
    <message>
        <source>Failed to find similarity between images!</source>
        <translation>Aucune similitude trouvée entre les images !</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Enregistrer une copie sous</translation>
    </message>
    <message>
        <source>The panorama could not be saved as
%1

%2</source>
        <translation>Le panorama n&apos;a pas pu être enregistré sous
%1

%2</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>Mauvaise source !</translation>
    </message>
    <message>
        <source>The picture in view %1</source>
        <translation>L&apos;image de la vue %1</translation>
    </message>
    <message>
        <source>These pictures have nothing in common with the others and are not in the panorama:
%1</source>
        <translation>Ces images n&apos;ont rien en commun avec les autres et ne figurent pas dans le panorama :
%1</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</translation>
    </message>
    <message>
        <source>Joining the pictures into a panorama</source>
        <translation>Assemblage des images en un panorama</translation>
    </message>
    <message>
        <source>Joining the panorama...</source>
        <translation>Assemblage du panorama...</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop joining the pictures</source>
        <translation>Arrêter l’assemblage des images</translation>
    </message>
</context>
<context>
    <name>JpegReader</name>
    <message>
        <source>its data ends before the picture does.</source>
        <translation>ses données s&apos;arrêtent avant la fin de l&apos;image.</translation>
    </message>
    <message>
        <source>decoding it would take more than the %1 MB its size allows.</source>
        <translation>son décodage prendrait plus que les %1 Mo que permet sa taille.</translation>
    </message>
    <message>
        <source>there is not enough memory to decode it.</source>
        <translation>la mémoire ne suffit pas pour la décoder.</translation>
    </message>
    <message>
        <source>its reading was cancelled.</source>
        <translation>sa lecture a été annulée.</translation>
    </message>
    <message>
        <source>it is coded in more than %1 scans, more passes over its pixels than a picture needs.</source>
        <translation>il est codé en plus de %1 passes, plus de passages sur ses pixels qu&apos;une image n&apos;en demande.</translation>
    </message>
</context>
<context>
    <name>JpegWriter</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Il n&apos;y a aucune image à enregistrer.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; is too long for a JPEG picture.</source>
        <translation>Le texte « %1 » est trop long pour une image JPEG.</translation>
    </message>
    <message>
        <source>There is not enough memory to save the picture.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour enregistrer l&apos;image.</translation>
    </message>
    <message>
        <source>The picture is too large to be saved as a JPEG file.</source>
        <translation>L&apos;image est trop grande pour être enregistrée en fichier JPEG.</translation>
    </message>
</context>
<context>
    <name>LiveComparisonView</name>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
</context>
<context>
    <name>LiveComparisonWidget</name>
    <message>
        <source>Sync View</source>
        <translation>Synchroniser les vues</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Fenêtre de comparaison en direct</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>L&apos;image de référence n&apos;a pas le même format que l&apos;image en direct ! 
L&apos;image de référence sera mise à l&apos;échelle. </translation>
    </message>
    <message>
        <source>Wrong source</source>
        <translation>Mauvaise source</translation>
    </message>
</context>
<context>
    <name>MailHandoff</name>
    <message>
        <source>Send As Email</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Something has prevented Email to open. Check your default mail!</source>
        <translation>Un problème a empêché l&apos;ouverture de l&apos;e-mail. Vérifiez votre messagerie par défaut !</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer, so the files cannot be attached to a new message.
Set up an e-mail program as the default for e-mail, or attach the files by hand:
%1</source>
        <translation>Aucun programme de messagerie n&apos;est configuré sur cet ordinateur : les fichiers ne peuvent pas être joints à un nouveau message.
Configurez un programme de messagerie par défaut, ou joignez les fichiers vous-même :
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
        <translation>Sélectionner un élément</translation>
    </message>
    <message>
        <source>Change Image View</source>
        <translation>Changer la vue de l&apos;image</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Grossissements</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distances</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Save Image with Measurements, Annotations etc. [Ctrl+S]||F10</source>
        <translation>Enregistrer l&apos;image avec mesures, annotations, etc. [Ctrl+S]||F10</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Select Work Folder</source>
        <translation>Choisir le dossier de travail</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Aperçu de l&apos;image</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Imprimer l&apos;image</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Exit Brelvanta</source>
        <translation>Quitter Brelvanta</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>Détecter automatiquement le périphérique</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>Rechercher automatiquement le périphérique</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Périphérique d&apos;entrée</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Résolution du périphérique</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>Modifier les grossissements</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Afficher l&apos;image en direct</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Panoramique</translation>
    </message>
    <message>
        <source>Overlay View</source>
        <translation>Vue superposée</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Affichage à intervalles</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Comparer les images</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Fenêtre de comparaison en direct</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>Comparer en direct</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>Zoom arrière [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>Zoom avant [F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F2]</source>
        <translation>Ajuster à l&apos;écran [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>Taille réelle de l&apos;image</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F5]</source>
        <translation>Taille réelle de l&apos;image [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>Plein écran [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Réglage de l&apos;image</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Informations sur l&apos;image</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>Afficher les informations sur l&apos;image</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>Exporter les résultats de mesure</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Afficher le tableau</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>Effacer tous les éléments [Ctrl+Suppr]</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>Longueur de courbe</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>Mesurer une courbe libre</translation>
    </message>
    <message>
        <source>Free Line</source>
        <translation>Ligne libre</translation>
    </message>
    <message>
        <source>Measure a Free Form Distance</source>
        <translation>Mesurer une distance libre</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Forme libre</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>Mesurer une surface libre</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Measure a Polygon</source>
        <translation>Mesurer un polygone</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Comptage</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>Compter les objets</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>Annuler le dernier élément [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>Rétablir le dernier élément annulé [Ctrl+Maj+Z]</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Reference Scale</source>
        <translation>Échelle de référence</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Dessiner un rectangle</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Afficher la règle</translation>
    </message>
    <message>
        <source>Show  Crosshair</source>
        <translation>Afficher le réticule</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Digital Graticule</source>
        <translation>Réticule numérique</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>Ligne d&apos;annotation</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>Annotation avec ligne</translation>
    </message>
    <message>
        <source>Arrow Drawing</source>
        <translation>Dessin de flèche</translation>
    </message>
    <message>
        <source>Draw Arrow</source>
        <translation>Dessiner une flèche</translation>
    </message>
    <message>
        <source>Circle Drawing</source>
        <translation>Dessin d&apos;ellipse</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>Dessiner une ellipse</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>Mesurer une distance</translation>
    </message>
    <message>
        <source>Simple Distance</source>
        <translation>Distance simple</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>Angle 3 points</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>Mesurer un angle par 3 points</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>Angle 2 lignes</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>Mesurer un angle en traçant deux lignes</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>Rayon 3 points</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>Mesurer un cercle par 3 points</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>Rayon par rayon</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>Mesurer un cercle par son rayon</translation>
    </message>
    <message>
        <source>ConcentricCircle3Point</source>
        <translation>Cercle concentrique 3 points</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by 3 Points</source>
        <translation>Dessiner un cercle concentrique par 3 points</translation>
    </message>
    <message>
        <source>ConcentricCircleByRadius</source>
        <translation>Cercle concentrique par rayon</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by Radius</source>
        <translation>Dessiner un cercle concentrique par rayon</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Aide rapide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>BrelvantaPixelCalibration Magnification</source>
        <translation>Étalonnage du grossissement</translation>
    </message>
    <message>
        <source>BrelvantaPixelCalibration by Given Distance in [mm]</source>
        <translation>Étalonnage par distance donnée en [mm]</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Set as Root Directory</source>
        <translation>Définir comme dossier racine</translation>
    </message>
    <message>
        <source>Root to Home Directory</source>
        <translation>Racine au dossier personnel</translation>
    </message>
    <message>
        <source>Sets C:\ as Root</source>
        <translation>Définit C:\ comme racine</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>DXF Overlay Window</source>
        <translation>Fenêtre de superposition DXF</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>Capturer l&apos;image [F11]</translation>
    </message>
    <message>
        <source>Stop Live Image</source>
        <translation>Arrêter l&apos;image en direct</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>Figer l&apos;image en direct</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>Propriétés de la caméra</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Searching for BRELVANTA Camera......</source>
        <translation>Recherche de la caméra BRELVANTA......</translation>
    </message>
    <message>
        <source>Mouse Right Click: Disconnect
Mouse Left Click:Show Camera Controls Dialog</source>
        <translation>Clic droit : déconnecter
Clic gauche : afficher les commandes de la caméra</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Commandes de la caméra</translation>
    </message>
    <message>
        <source>No BRELVANTA Camera!</source>
        <translation>Aucune caméra BRELVANTA !</translation>
    </message>
    <message>
        <source>No BRELVANTA Camera Detected (Q74/Q54/V74/J18)! Check the serial port connection!</source>
        <translation>Aucune caméra BRELVANTA détectée (Q74/Q54/V74/J18) ! Vérifiez la connexion du port série !</translation>
    </message>
    <message>
        <source>Camera Failure!</source>
        <translation>Défaillance de la caméra !</translation>
    </message>
    <message>
        <source>Camera failed to respond! Try reconnecting the serial port!</source>
        <translation>La caméra ne répond pas ! Essayez de reconnecter le port série !</translation>
    </message>
    <message>
        <source>Calibration Modified!</source>
        <translation>Calibrage modifié !</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>L&apos;étalonnage standard de 1 mm est ajusté de 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> pour le calibrage actuel.</translation>
    </message>
    <message>
        <source>Reseting Error Function</source>
        <translation>Réinitialisation de la fonction d&apos;erreur</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the adjusted calibration factor for current magnification to factory set default value?</source>
        <translation>Voulez-vous vraiment rétablir la valeur d&apos;usine du facteur de calibrage ajusté pour le grossissement actuel ?</translation>
    </message>
    <message>
        <source>No BRELVANTA video capture hardware found. Please select Input device.</source>
        <translation>Aucun matériel de capture vidéo BRELVANTA trouvé. Veuillez choisir le périphérique d&apos;entrée.</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>Aucun matériel de capture vidéo.</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Périphérique :</translation>
    </message>
    <message>
        <source>Capillaroscopy device is disconnected!</source>
        <translation>L&apos;appareil de capillaroscopie est déconnecté !</translation>
    </message>
    <message>
        <source>System Error!</source>
        <translation>Erreur système !</translation>
    </message>
    <message>
        <source>An unknown error has occurred. BRELVANTA software will be restarted!</source>
        <translation>Une erreur inconnue s&apos;est produite. Le logiciel BRELVANTA va redémarrer !</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>Figer l&apos;image en direct [Espace]</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>Afficher l&apos;image en direct [Espace]</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>Grossissement : non choisi</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Nom du périphérique : </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Zoom numérique : </translation>
    </message>
    <message>
        <source>Video Recording Failed! Check if the video is in live mode!</source>
        <translation>L&apos;enregistrement vidéo a échoué ! Vérifiez que la vidéo est en direct !</translation>
    </message>
    <message>
        <source>Processing Failed!</source>
        <translation>Échec du traitement !</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Processing Please Wait....</source>
        <translation>Traitement en cours, veuillez patienter....</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Please wait while it may take up to 15 seconds...</source>
        <translation>Veuillez patienter, cela peut prendre jusqu’à 15 secondes...</translation>
    </message>
    <message>
        <source>Processed!</source>
        <translation>Traitement terminé !</translation>
    </message>
    <message>
        <source>Not live: the camera &quot;%1&quot; is disconnected.</source>
        <translation>Pas en direct : la caméra « %1 » est déconnectée.</translation>
    </message>
    <message>
        <source>Camera Disconnected</source>
        <translation>Caméra déconnectée</translation>
    </message>
    <message>
        <source>The camera &quot;%1&quot; is disconnected. The picture on display is the last one it delivered.

It starts again by itself when it is connected again; Retry starts it now.</source>
        <translation>La caméra « %1 » est déconnectée. L&apos;image affichée est la dernière qu&apos;elle a fournie.

Elle redémarre d&apos;elle-même lorsqu&apos;elle est reconnectée ; Réessayer la redémarre maintenant.</translation>
    </message>
    <message>
        <source>Not live: the camera &quot;%1&quot; delivers no picture. Press F12 to restart it.</source>
        <translation>Pas en direct : la caméra « %1 » ne fournit aucune image. Appuyez sur F12 pour la redémarrer.</translation>
    </message>
    <message>
        <source>No picture: the camera &quot;%1&quot; could not be started. Press F12 to try again.</source>
        <translation>Aucune image : la caméra « %1 » n&apos;a pas pu être démarrée. Appuyez sur F12 pour réessayer.</translation>
    </message>
    <message>
        <source>Camera head not answering: magnification and calibration stay as they were.</source>
        <translation>La tête de caméra ne répond pas : le grossissement et l&apos;étalonnage restent inchangés.</translation>
    </message>
    <message>
        <source>Video Recording Failed! The video &quot;%1&quot; cannot be written: %2</source>
        <translation>Échec de l&apos;enregistrement vidéo ! La vidéo « %1 » ne peut pas être écrite : %2</translation>
    </message>
    <message>
        <source>Video Recording Failed!</source>
        <translation>Échec de l&apos;enregistrement vidéo !</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; could not be written to the end: %2

The recording has stopped; the part recorded before plays.</source>
        <translation>La vidéo « %1 » n&apos;a pas pu être écrite jusqu&apos;au bout : %2

L&apos;enregistrement s&apos;est arrêté ; la partie enregistrée avant se lit.</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; could not be written: %2

The recording is lost; the incomplete file was removed.</source>
        <translation>La vidéo « %1 » n&apos;a pas pu être écrite : %2

L&apos;enregistrement est perdu ; le fichier incomplet a été supprimé.</translation>
    </message>
    <message>
        <source>Restarting the camera &quot;%1&quot;...</source>
        <translation>Redémarrage de la caméra « %1 »...</translation>
    </message>
    <message>
        <source>The camera properties are those of the capillaroscope camera: choose it as the live device first.</source>
        <translation>Les propriétés de la caméra sont celles de la caméra du capillaroscope : choisissez-la d&apos;abord comme appareil en direct.</translation>
    </message>
    <message>
        <source>The file could not be moved aside either; the next lens correction writes new maps over it.</source>
        <translation>Le fichier n&apos;a pas non plus pu être mis de côté ; la prochaine correction de l&apos;objectif écrira de nouvelles cartes par-dessus.</translation>
    </message>
    <message>
        <source>The file was set aside as %1; the next lens correction writes new maps.</source>
        <translation>Le fichier a été mis de côté sous le nom %1 ; la prochaine correction de l&apos;objectif écrira de nouvelles cartes.</translation>
    </message>
    <message>
        <source>Lens Correction</source>
        <translation>Correction de l&apos;objectif</translation>
    </message>
    <message>
        <source>The lens-correction maps %1 cannot be used: %2.</source>
        <translation>Les cartes de correction de l&apos;objectif %1 ne peuvent pas être utilisées : %2.</translation>
    </message>
    <message>
        <source>Video Recording Failed! The camera&apos;s frames cannot be recorded: %1</source>
        <translation>Échec de l&apos;enregistrement vidéo ! Les images de la caméra ne peuvent pas être enregistrées : %1</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>Enregistrement vidéo</translation>
    </message>
    <message>
        <source>The recording has reached its time limit of %1 minutes and has stopped.</source>
        <translation>L&apos;enregistrement a atteint sa durée limite de %1 minutes et s&apos;est arrêté.</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; was cut off when the program last ended. It has been mended and plays up to its last second recorded.</source>
        <translation>La vidéo « %1 » a été interrompue lors de la dernière fermeture du programme. Elle a été réparée et se lit jusqu&apos;à sa dernière seconde enregistrée.</translation>
    </message>
    <message>
        <source>The video &quot;%1&quot; was cut off when the program last ended and cannot be mended: %2</source>
        <translation>La vidéo « %1 » a été interrompue lors de la dernière fermeture du programme et ne peut pas être réparée : %2</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; is back but did not start again</source>
        <translation>la caméra « %1 » est revenue mais n&apos;a pas redémarré</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; came back with frames of %2 × %3 pixels; the recording&apos;s are %4 × %5</source>
        <translation>la caméra « %1 » est revenue avec des images de %2 × %3 pixels ; celles de l&apos;enregistrement font %4 × %5</translation>
    </message>
    <message>
        <source>the camera &quot;%1&quot; was away longer than one video can hold</source>
        <translation>la caméra « %1 » a été absente plus longtemps qu&apos;une vidéo ne peut le contenir</translation>
    </message>
    <message>
        <source>The camera &quot;%1&quot; is back: the recording goes on in the same video; its %2 s without the camera show the last frame before.</source>
        <translation>La caméra « %1 » est revenue : l&apos;enregistrement continue dans la même vidéo ; ses %2 s sans caméra montrent la dernière image d&apos;avant.</translation>
    </message>
    <message>
        <source>The recording has stopped: %1.

The video &quot;%2&quot; holds what was recorded before and plays.</source>
        <translation>L&apos;enregistrement s&apos;est arrêté : %1.

La vidéo « %2 » contient ce qui a été enregistré avant et peut être lue.</translation>
    </message>
</context>
<context>
    <name>MainwindowMeasurements</name>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>Tracez une ligne en la faisant glisser.</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>Tracez un cercle en marquant trois points sur sa circonférence.</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>Tracez un cercle en faisant glisser son rayon.</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>Tracez un angle en faisant glisser deux lignes.</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>Tracez un angle en marquant trois points.</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>Tracez un chemin pour créer une courbe.</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>Tracez un chemin pour créer une zone de forme libre.</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>Tracez un polygone en cliquant sur ses sommets. Double-cliquez pour fermer le polygone.</translation>
    </message>
    <message>
        <source>Draw point to point Free Lines . Double click to end the line.</source>
        <translation>Tracez des lignes libres point par point. Double-cliquez pour terminer la ligne.</translation>
    </message>
    <message>
        <source>Draw an ellipse by dragging</source>
        <translation>Tracez une ellipse par glissement</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate.</source>
        <translation>Tracez une ligne depuis l&apos;objet à annoter.</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>Tracez une ligne depuis l&apos;objet à annoter et écrivez l&apos;annotation.</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>Masquer le tableau</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>Afficher le tableau</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>Enter the grid size </source>
        <translation>Saisissez la taille de la grille </translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>Saisissez la taille de la grille [pixels] :</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Vous devez saisir une distance supérieure à zéro.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
</context>
<context>
    <name>NVCMainWindow</name>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Il n&apos;y a aucune image en direct à capturer !</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Il n&apos;y a aucune image à enregistrer.</translation>
    </message>
    <message>
        <source>Image Not Saved</source>
        <translation>Image non enregistrée</translation>
    </message>
    <message>
        <source>The picture could not be saved as
%1

%2</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous
%1

%2</translation>
    </message>
    <message>
        <source>No Magnification</source>
        <translation>Aucun grossissement</translation>
    </message>
    <message>
        <source>Audio Note Not Saved</source>
        <translation>Note audio non enregistrée</translation>
    </message>
    <message>
        <source>The audio note could not be saved as
%1

%2</source>
        <translation>La note audio n&apos;a pas pu être enregistrée sous
%1

%2</translation>
    </message>
    <message>
        <source>The measurement table is too large to be stored in this picture format.</source>
        <translation>Le tableau des mesures est trop grand pour être enregistré dans ce format d&apos;image.</translation>
    </message>
    <message>
        <source>The measurement table is too large to be stored in this picture format.
The picture was not saved as
%1</source>
        <translation>Le tableau des mesures est trop grand pour être enregistré dans ce format d&apos;image.
L&apos;image n&apos;a pas été enregistrée sous
%1</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>There is not enough memory for a picture of %1 x %2 pixels.</source>
        <translation>La mémoire est insuffisante pour une image de %1 x %2 pixels.</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonFrame</name>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>Ajuster à la vue</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Align Images</source>
        <translation>Aligner les images</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Affichage alterné</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>Image enregistrée !</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonWidget</name>
    <message>
        <source>Overlay Window</source>
        <translation>Fenêtre de superposition</translation>
    </message>
    <message>
        <source>Select Images</source>
        <translation>Choisir des images</translation>
    </message>
    <message>
        <source>Save Overlay</source>
        <translation>Enregistrer la superposition</translation>
    </message>
    <message>
        <source>Switch Live View [Space]</source>
        <translation>Basculer la vue en direct [Espace]</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Affichage alterné</translation>
    </message>
    <message>
        <source>Picture Alignment</source>
        <translation>Alignement des images</translation>
    </message>
    <message>
        <source>Interval Display Timer</source>
        <translation>Intervalle de l&apos;affichage alterné</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>Ajuster à la vue</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Full Screen View</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Reset View</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Réinitialiser la rotation</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Réinitialiser l&apos;échelle</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Réinitialiser l&apos;opacité</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Ouvrir des images</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Tous les fichiers (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Alignment Failure!</source>
        <translation>Échec de l&apos;alignement !</translation>
    </message>
    <message>
        <source>Select two images for alignment!</source>
        <translation>Choisissez deux images pour l&apos;alignement !</translation>
    </message>
    <message>
        <source>Features are insufficient to align images!</source>
        <translation>Pas assez de points caractéristiques pour aligner les images !</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>Mauvaise source !</translation>
    </message>
    <message>
        <source>The overlay picture could not be read again to align it.

%1</source>
        <translation>L’image superposée n’a pas pu être relue pour l’aligner.

%1</translation>
    </message>
</context>
<context>
    <name>PictureComment</name>
    <message>
        <source>The picture %1 cannot be written: %2</source>
        <translation>L&apos;image %1 ne peut pas être écrite : %2</translation>
    </message>
    <message>
        <source>The comment is too long for the picture %1: a JPEG picture holds at most 65,000 characters of comment.</source>
        <translation>Le commentaire est trop long pour l&apos;image %1 : une image JPEG contient au plus 65 000 caractères de commentaire.</translation>
    </message>
    <message>
        <source>The comment cannot be stored in %1: it is not a complete JPEG or PNG picture.</source>
        <translation>Le commentaire ne peut pas être enregistré dans %1 : ce n&apos;est pas une image JPEG ou PNG complète.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>L&apos;image %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>The picture %1 cannot be edited: %2</source>
        <translation>L&apos;image %1 ne peut pas être modifiée : %2</translation>
    </message>
</context>
<context>
    <name>PictureCopy</name>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 n&apos;a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>%1 was saved, but its measurements file %2 could not be: %3</source>
        <translation>%1 a été enregistré, mais pas son fichier de mesures %2 : %3</translation>
    </message>
    <message>
        <source>%1 already exists, but it is the measurements file of no picture there: it may be a file of your own.</source>
        <translation>%1 existe déjà, mais ce n&apos;est le fichier de mesures d&apos;aucune image présente : il peut s&apos;agir d&apos;un de vos propres fichiers.</translation>
    </message>
    <message>
        <source>%1 already exists and is the measurements file of %2 as well: a measurements file is named after its picture without the suffix.</source>
        <translation>%1 existe déjà et est aussi le fichier de mesures de %2 : un fichier de mesures porte le nom de son image sans l&apos;extension.</translation>
    </message>
    <message>
        <source>Replace it with the measurements of %1?
Yes replaces it. No saves %2 without its measurements and keeps %3 as it is. Cancel saves nothing.</source>
        <translation>Le remplacer par les mesures de %1 ?
Oui le remplace. Non enregistre %2 sans ses mesures et laisse %3 tel quel. Annuler n&apos;enregistre rien.</translation>
    </message>
    <message>
        <source>%1 was saved without its measurements: %2 already exists and was kept as it is.</source>
        <translation>%1 a été enregistré sans ses mesures : %2 existe déjà et a été laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 was saved without its measurements: %2 appeared meanwhile and was kept as it is.</source>
        <translation>%1 a été enregistré sans ses mesures : %2 est apparu entre-temps et a été laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>The picture &apos;%1&apos; cannot be opened: %2</source>
        <translation>L&apos;image « %1 » ne peut pas être ouverte : %2</translation>
    </message>
    <message>
        <source>Unknown image format</source>
        <translation>Format d&apos;image inconnu</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; cannot be read: %2</source>
        <translation>L&apos;image « %1 » ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a picture format the program writes.</source>
        <translation>« %1 » n&apos;est pas un format d&apos;image que le programme écrit.</translation>
    </message>
    <message>
        <source>The picture could not be encoded.</source>
        <translation>L&apos;image n&apos;a pas pu être encodée.</translation>
    </message>
    <message>
        <source>The picture could not be written to the file.</source>
        <translation>L&apos;image n&apos;a pas pu être écrite dans le fichier.</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is damaged and was not opened: %2</source>
        <translation>L&apos;image « %1 » est endommagée et n&apos;a pas été ouverte : %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>son en-tête est illisible</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; was not opened: %2</source>
        <translation>L&apos;image « %1 » n&apos;a pas été ouverte : %2</translation>
    </message>
    <message>
        <source>the TIFF decoder could not read its data</source>
        <translation>le décodeur TIFF n&apos;a pas pu lire ses données</translation>
    </message>
    <message>
        <source>at %1 pixels (%2 megapixels) it is larger than the %3 megapixels the program can show and measure.</source>
        <translation>avec %1 pixels (%2 mégapixels), elle dépasse les %3 mégapixels que le programme peut afficher et mesurer.</translation>
    </message>
    <message>
        <source>at %1 pixels it needs about %2 MB of memory, and only %3 MB are free.</source>
        <translation>avec %1 pixels, elle demande environ %2 Mo de mémoire, et seuls %3 Mo sont libres.</translation>
    </message>
    <message>
        <source>its %1 chunk claims %2 bytes, but only %3 follow in the file.</source>
        <translation>son bloc %1 annonce %2 octets, mais seuls %3 suivent dans le fichier.</translation>
    </message>
    <message>
        <source>its segment %1 claims %2 bytes, but only %3 follow in the file.</source>
        <translation>son segment %1 annonce %2 octets, mais seuls %3 suivent dans le fichier.</translation>
    </message>
    <message>
        <source>the decoder could not make a picture of %1 × %2 pixels from it.</source>
        <translation>le décodeur n&apos;a pas pu en tirer une image de %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>its compressed text (%1 chunk) inflates to more than %2 MB, more than any text of a picture needs.</source>
        <translation>son texte compressé (bloc %1) se décompresse en plus de %2 Mo, plus que n&apos;en demande aucun texte d&apos;image.</translation>
    </message>
    <message>
        <source>The picture &apos;%1&apos; is incomplete or damaged and was not opened: %2</source>
        <translation>L&apos;image « %1 » est incomplète ou endommagée et n&apos;a pas été ouverte : %2</translation>
    </message>
    <message>
        <source>its header declares %1 pixels, which %2 bytes cannot hold.</source>
        <translation>son en-tête déclare %1 pixels, que %2 octets ne peuvent pas contenir.</translation>
    </message>
    <message>
        <source>its header declares %1 pixels, more than its %2 bytes can hold: beyond %3 megapixels a picture needs a byte of its file for every %4 pixels.</source>
        <translation>son en-tête déclare %1 pixels, plus que ses %2 octets ne peuvent contenir : au-delà de %3 mégapixels, une image demande un octet de fichier pour %4 pixels.</translation>
    </message>
    <message>
        <source>the decoder could not read its data.</source>
        <translation>le décodeur n&apos;a pas pu lire ses données.</translation>
    </message>
    <message>
        <source>its contents are not a picture format the program reads.</source>
        <translation>son contenu n&apos;est pas un format d&apos;image que le programme lit.</translation>
    </message>
    <message>
        <source>its picture data cannot be decoded.</source>
        <translation>ses données d&apos;image ne peuvent pas être décodées.</translation>
    </message>
</context>
<context>
    <name>PicturesWidget</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>Le dossier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Send As Email</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file name: a name may not be empty, &quot;.&quot; or &quot;..&quot;, and may not contain a folder separator.</source>
        <translation>« %1 » ne peut pas servir de nom de fichier : un nom ne doit pas être vide, ni « . » ou « .. », et ne doit pas contenir de séparateur de dossier.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: %2 exists already.</source>
        <translation>%1 n&apos;a pas pu être renommé : %2 existe déjà.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: %2</source>
        <translation>%1 n&apos;a pas pu être renommé : %2</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Supprimer le(s) fichier(s)</translation>
    </message>
    <message>
        <source>%1 could not be deleted: %2</source>
        <translation>%1 n&apos;a pas pu être supprimé : %2</translation>
    </message>
    <message>
        <source>%1 could not be opened.</source>
        <translation>%1 n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Save A Copy</source>
        <translation>Enregistrer une copie</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Files not listed, their names not being valid UTF-8: %1</source>
        <translation>Fichiers non listés, leur nom n’étant pas de l’UTF-8 valide : %1</translation>
    </message>
    <message>
        <source>Folders not shown in the folder tree, their names not being valid UTF-8: %1</source>
        <translation>Dossiers absents de l’arborescence, leur nom n’étant pas de l’UTF-8 valide : %1</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>%1 file(s) being pasted into %2</source>
        <translation>%1 fichier(s) en cours de collage dans %2</translation>
    </message>
    <message>
        <source>The files of the last paste are still being copied. Wait for them, or cancel that paste, then paste again.</source>
        <translation>Les fichiers du dernier collage sont encore en cours de copie. Attendez la fin ou annulez ce collage, puis collez à nouveau.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 is no longer where it was copied or cut from (it was moved or deleted since) and was not pasted.</source>
        <translation>%1 n&apos;est plus là où il a été copié ou coupé (il a été déplacé ou supprimé depuis) et n&apos;a pas été collé.</translation>
    </message>
    <message>
        <source>The paste was cancelled: %1 file(s) had been pasted; nothing of the file being copied was kept.</source>
        <translation>Le collage a été annulé : %1 fichier(s) avaient été collés ; rien du fichier en cours de copie n&apos;a été conservé.</translation>
    </message>
    <message>
        <source>%1 could not be renamed: the comments file %2 exists already and would become its comment.</source>
        <translation>%1 n&apos;a pas pu être renommé : le fichier de commentaires %2 existe déjà et deviendrait son commentaire.</translation>
    </message>
    <message>
        <source>%1 exists already.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <source>%1 was not renamed: its comments file %2 could not be renamed: %3</source>
        <translation>%1 n&apos;a pas été renommé : son fichier de commentaires %2 n&apos;a pas pu être renommé : %3</translation>
    </message>
    <message>
        <source>The comments file %1 could not be renamed: %2</source>
        <translation>Le fichier de commentaires %1 n&apos;a pas pu être renommé : %2</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 permanently?</source>
        <translation>Voulez-vous vraiment supprimer définitivement %1 ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these %1 files permanently?</source>
        <translation>Voulez-vous vraiment supprimer définitivement ces %1 fichiers ?</translation>
    </message>
    <message>
        <source>The comments file %1 could not be deleted: %2</source>
        <translation>Le fichier de commentaires %1 n&apos;a pas pu être supprimé : %2</translation>
    </message>
    <message>
        <source>Its measurements file %1 is deleted with it.</source>
        <translation>Son fichier de mesures %1 est supprimé avec lui.</translation>
    </message>
    <message>
        <source>These measurements files are deleted with them: %1</source>
        <translation>Ces fichiers de mesures sont supprimés avec eux : %1</translation>
    </message>
    <message>
        <source>%1 stays: it is the measurements file of %2 as well.</source>
        <translation>%1 est conservé : c&apos;est aussi le fichier de mesures de %2.</translation>
    </message>
    <message>
        <source>A copy is still being saved:
%1

Wait for it to end, then save the next one.</source>
        <translation>Une copie est encore en cours d&apos;enregistrement :
%1

Attendez qu&apos;elle se termine, puis enregistrez la suivante.</translation>
    </message>
    <message>
        <source>%1 being saved as %2</source>
        <translation>%1 en cours d&apos;enregistrement sous %2</translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>Preset 1</source>
        <translation>Préréglage 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Préréglage 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Préréglage 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Préréglage 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Préréglage 5</translation>
    </message>
</context>
<context>
    <name>PrintedFile</name>
    <message>
        <source>the document could not be made in memory: %1</source>
        <translation>le document n&apos;a pas pu être créé en mémoire : %1</translation>
    </message>
    <message>
        <source>the document could not be drawn.</source>
        <translation>le document n&apos;a pas pu être dessiné.</translation>
    </message>
    <message>
        <source>the document could not be drawn whole.</source>
        <translation>le document n&apos;a pas pu être dessiné en entier.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Line: </source>
        <translation>Ligne : </translation>
    </message>
    <message>
        <source>Diameter: </source>
        <translation>Diamètre : </translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>An ellipse will be drawn. Choose width and height:</source>
        <translation>Une ellipse sera tracée. Choisissez la largeur et la hauteur :</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
</context>
<context>
    <name>ReportAttributes</name>
    <message>
        <source>Measurement Results</source>
        <translation>Résultats de mesure</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>Dossier du rapport</translation>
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
        <translation>Le rapport n’a pas pu être écrit dans %1 :
%2</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>The first page is too big to fit in one page and will be split into two.</source>
        <translation>La première page est trop grande pour tenir sur une page et sera répartie sur deux.</translation>
    </message>
    <message>
        <source>the PDF could not be drawn.</source>
        <translation>le PDF n’a pas pu être dessiné.</translation>
    </message>
    <message>
        <source>To put a picture into the report, open it in the main window (click it in the picture browser) while this window is open. It takes the first free place. A click on a picture here takes it out again.</source>
        <translation>Pour ajouter une image au rapport, ouvrez-la dans la fenêtre principale (cliquez dessus dans le navigateur d&apos;images) pendant que cette fenêtre est ouverte. Elle prend la première place libre. Un clic sur une image ici la retire.</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Click on
 an image
 to insert</source>
        <translation>Cliquez sur
 une image
 pour l’insérer</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>it could be read only in part.</source>
        <translation>il n&apos;a pu être lu qu&apos;en partie.</translation>
    </message>
    <message>
        <source>the copy it is read from could not be made: %1</source>
        <translation>la copie à partir de laquelle il est lu n&apos;a pas pu être créée : %1</translation>
    </message>
    <message>
        <source>it could not be read whole, so nothing is written over it: %1</source>
        <translation>il n&apos;a pas pu être lu en entier, rien n&apos;est donc écrit par-dessus : %1</translation>
    </message>
</context>
<context>
    <name>SettingsFileCheck</name>
    <message>
        <source>it could be read only in part.</source>
        <translation>il n&apos;a pu être lu qu&apos;en partie.</translation>
    </message>
</context>
<context>
    <name>SettingsFileLock</name>
    <message>
        <source>another running copy of the program holds its lock file %1.</source>
        <translation>une autre instance du programme en cours d&apos;exécution détient son fichier de verrou %1.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made.</source>
        <translation>son fichier de verrou %1 ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>SimpleReport</name>
    <message>
        <source>Click here to insert reference / setup image</source>
        <translation>Cliquez ici pour insérer une image de référence / de montage</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>ADD TITLE</source>
        <translation>AJOUTER UN TITRE</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sous-titre</translation>
    </message>
    <message>
        <source>Company/institute name and address,
telephone</source>
        <translation>Nom et adresse de l’entreprise/de l’institut,
téléphone</translation>
    </message>
    <message>
        <source>Physician Name</source>
        <translation>Nom du médecin</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Ouvrir un modèle</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Send As Email</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>The templates could not be written to %1.
Check that its folder exists and can be written.</source>
        <translation>Les modèles n’ont pas pu être écrits dans %1.
Vérifiez que son dossier existe et est accessible en écriture.</translation>
    </message>
    <message>
        <source>Click here to add logo</source>
        <translation>Cliquez ici pour ajouter un logo</translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation>sous-titre</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Saisissez un nom pour le modèle.</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>Un modèle portant ce nom existe déjà.
Veuillez saisir un autre nom</translation>
    </message>
    <message>
        <source>Template name cannot be empty.
Please enter a valid name</source>
        <translation>Le nom du modèle ne peut pas être vide.
Veuillez saisir un nom valide</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or &quot;\&quot;, nor be &quot;.&quot; or &quot;..&quot;.
Please enter a valid name</source>
        <translation>Un nom de modèle ne peut pas contenir « / » ou « \ », ni être « . » ou « .. ».
Veuillez saisir un nom valide</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Suppression d’un modèle</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>Voulez-vous vraiment supprimer le modèle actuel ?</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Do you want to remove the logo?</source>
        <translation>Voulez-vous retirer le logo ?</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Ouvrir des images</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Tous les fichiers (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Removing Reference Image</source>
        <translation>Retrait de l’image de référence</translation>
    </message>
    <message>
        <source>Do you want to remove reference image?</source>
        <translation>Voulez-vous retirer l’image de référence ?</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>No private temporary folder could be created for the e-mailed report.</source>
        <translation>Aucun dossier temporaire privé n’a pu être créé pour le rapport envoyé par e-mail.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>The program could not be started again.
Please start it again yourself.</source>
        <translation>Le programme n&apos;a pas pu être redémarré.
Veuillez le relancer vous-même.</translation>
    </message>
    <message>
        <source>Brelvanta is still closing.
It starts as soon as it has closed.</source>
        <translation>Brelvanta est encore en train de se fermer.
Il démarrera dès qu&apos;il sera fermé.</translation>
    </message>
</context>
<context>
    <name>UndistortionMapFile</name>
    <message>
        <source>it is no XML, YAML or JSON file of OpenCV</source>
        <translation>ce n&apos;est pas un fichier XML, YAML ou JSON d&apos;OpenCV</translation>
    </message>
    <message>
        <source>it is nested %1 levels deep, a map file %2 at most</source>
        <translation>il est imbriqué sur %1 niveaux, un fichier de cartes %2 au plus</translation>
    </message>
    <message>
        <source>it has %1 nodes, a map file %2 at most</source>
        <translation>il a %1 nœuds, un fichier de cartes %2 au plus</translation>
    </message>
    <message>
        <source>it holds no map%1</source>
        <translation>il ne contient pas de map%1</translation>
    </message>
    <message>
        <source>its map%1 is no matrix</source>
        <translation>sa map%1 n&apos;est pas une matrice</translation>
    </message>
    <message>
        <source>its map%1 is of no remap type</source>
        <translation>sa map%1 n&apos;est d&apos;aucun type de remappage</translation>
    </message>
    <message>
        <source>its map%1 claims %2 × %3 entries</source>
        <translation>sa map%1 annonce %2 × %3 entrées</translation>
    </message>
    <message>
        <source>its map%1 holds %2 values for %3 × %4 entries</source>
        <translation>sa map%1 contient %2 valeurs pour %3 × %4 entrées</translation>
    </message>
    <message>
        <source>it is %1 MB, a map file %2 MB at most</source>
        <translation>il fait %1 Mo, un fichier de cartes %2 Mo au plus</translation>
    </message>
    <message>
        <source>OpenCV cannot open it</source>
        <translation>OpenCV ne peut pas l&apos;ouvrir</translation>
    </message>
    <message>
        <source>OpenCV cannot read it</source>
        <translation>OpenCV ne peut pas le lire</translation>
    </message>
    <message>
        <source>its maps are empty or of two sizes</source>
        <translation>ses cartes sont vides ou de deux tailles différentes</translation>
    </message>
    <message>
        <source>OpenCV cannot encode the maps.</source>
        <translation>OpenCV ne peut pas encoder les cartes.</translation>
    </message>
    <message>
        <source>the maps are too large for a file.</source>
        <translation>les cartes sont trop grandes pour un fichier.</translation>
    </message>
</context>
<context>
    <name>ZoomandFocus</name>
    <message>
        <source>Focus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Enable/Disable AutoFocus</source>
        <translation>Activer/désactiver la mise au point auto</translation>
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
        <translation>Diaphragme</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Exp.</translation>
    </message>
    <message>
        <source>Enable/Disable AutoExposure</source>
        <translation>Activer/désactiver l&apos;exposition auto</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturateur</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
</context>
<context>
    <name>brelvantaAboutForm</name>
    <message>
        <source>About Brelvanta Image Viewer</source>
        <translation>À propos de la visionneuse d&apos;images Brelvanta</translation>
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
        <translation>Contrat de licence</translation>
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
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Align the line over the reference scale and 
enter measured distance and unit:</source>
        <translation>Alignez la ligne sur l&apos;échelle de référence et 
saisissez la distance mesurée et l&apos;unité :</translation>
    </message>
</context>
<context>
    <name>capillaroscopecameraproperties</name>
    <message>
        <source>Camera Properties</source>
        <translation>Propriétés de la caméra</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Réglage des couleurs</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>Balance des blancs auto</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>Balance des blancs ponctuelle</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>Gain R</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>Gain V</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>Gain B</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>capillaroscopy5MPForm</name>
    <message>
        <source>Camera Resolution</source>
        <translation>Résolution de la caméra</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>imageContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Retouche d&apos;image</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Contraste renforcé</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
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
        <translation>Gestionnaire des grossissements et des étalonnages</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Grossissement</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>Grossissements :</translation>
    </message>
    <message>
        <source>Add Magnification</source>
        <translation>Ajouter un grossissement</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>Étalonner le grossissement</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Remove Magnification</source>
        <translation>Supprimer le grossissement</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Réinitialiser l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Grossissement actuel :</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by +0.01 </source>
        <translation>L&apos;étalonnage standard de 1 mm est ajusté de +0,01 </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Rectangle Dialog</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>A rectangle will be drawn. Choose width and height:</source>
        <translation>Un rectangle va être dessiné. Choisissez la largeur et la hauteur :</translation>
    </message>
    <message>
        <source>Width (mm/pixels):</source>
        <translation>Largeur (mm/pixels) :</translation>
    </message>
    <message>
        <source>Height (mm/pixels):</source>
        <translation>Hauteur (mm/pixels) :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>videoContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Retouche d&apos;image</translation>
    </message>
    <message>
        <source>Camera Adjustments</source>
        <translation>Réglages de la caméra</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Manual/Auto Brightness</source>
        <translation>Luminosité manuelle/auto</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Denoise</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Préréglage 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Préréglage 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Préréglage 3</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Réglage de l&apos;image</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
</TS>
