<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
</context>
<context>
    <name>BrelvantaMeasurementsHandler</name>
    <message>
        <source>Ratio</source>
        <translation>Rapport</translation>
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
</context>
<context>
    <name>ContrastAdjustment</name>
    <message>
        <source>Adjust Image</source>
        <translation>Ajuster l&apos;image</translation>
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
</TS>
