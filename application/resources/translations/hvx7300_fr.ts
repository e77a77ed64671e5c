<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>InputBoolean</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
</context>
<context>
    <name>InputBrightness</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>QSlider</source>
        <translation>QSlider</translation>
    </message>
</context>
<context>
    <name>InputFilter</name>
    <message>
        <source>Select Filter</source>
        <translation>Choisir le filtre</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>InputInformation</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>InputKeyboard</name>
    <message>
        <source>Enter Value</source>
        <translation>Saisir la valeur</translation>
    </message>
    <message>
        <source>.</source>
        <translation>,</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
</context>
<context>
    <name>InputLanguage</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>InputNag</name>
    <message>
        <source>Do not show this again</source>
        <translation>Ne plus afficher</translation>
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
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>GAUCHE</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>DROITE</translation>
    </message>
    <message>
        <source>ABORT</source>
        <translation>ABANDON</translation>
    </message>
</context>
<context>
    <name>InputResolution</name>
    <message>
        <source>Select Resolution</source>
        <translation>Choisir la résolution</translation>
    </message>
    <message>
        <source>8 Digits</source>
        <translation>8 chiffres</translation>
    </message>
    <message>
        <source>7 Digits</source>
        <translation>7 chiffres</translation>
    </message>
    <message>
        <source>6 Digits</source>
        <translation>6 chiffres</translation>
    </message>
    <message>
        <source>5 Digits</source>
        <translation>5 chiffres</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Sending load cell initial query</source>
        <translation>Envoi de la requête initiale à la cellule de pesée</translation>
    </message>
    <message>
        <source>Waiting for load cell response</source>
        <translation>Attente de la réponse de la cellule de pesée</translation>
    </message>
    <message>
        <source>Sending id query</source>
        <translation>Envoi de la requête d&apos;identification</translation>
    </message>
    <message>
        <source>Waiting for id response</source>
        <translation>Attente de la réponse d&apos;identification</translation>
    </message>
    <message>
        <source>Load cell not found</source>
        <translation>Cellule de pesée introuvable</translation>
    </message>
    <message>
        <source>Setting mode</source>
        <translation>Réglage du mode</translation>
    </message>
    <message>
        <source>Reading mode</source>
        <translation>Lecture du mode</translation>
    </message>
    <message>
        <source>Setting zero</source>
        <translation>Réglage du zéro</translation>
    </message>
    <message>
        <source>Waiting zero response</source>
        <translation>Attente de la réponse du zéro</translation>
    </message>
    <message>
        <source>Writing parameters</source>
        <translation>Écriture des paramètres</translation>
    </message>
    <message>
        <source>Setting units</source>
        <translation>Réglage des unités</translation>
    </message>
    <message>
        <source>Reading units response</source>
        <translation>Lecture de la réponse des unités</translation>
    </message>
    <message>
        <source>Configuring internal calibration</source>
        <translation>Configuration de l&apos;étalonnage interne</translation>
    </message>
    <message>
        <source>Waiting internal calibration response</source>
        <translation>Attente de la réponse de l&apos;étalonnage interne</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Defaults loaded successfully</source>
        <translation>Valeurs par défaut chargées avec succès</translation>
    </message>
    <message>
        <source>Configuration 1 saved successfully</source>
        <translation>Configuration 1 enregistrée avec succès</translation>
    </message>
    <message>
        <source>Configuration 2 saved successfully</source>
        <translation>Configuration 2 enregistrée avec succès</translation>
    </message>
    <message>
        <source>Configuration 3 saved successfully</source>
        <translation>Configuration 3 enregistrée avec succès</translation>
    </message>
    <message>
        <source>Configuration 4 saved successfully</source>
        <translation>Configuration 4 enregistrée avec succès</translation>
    </message>
    <message>
        <source>Configuration 1 loaded successfully</source>
        <translation>Configuration 1 chargée avec succès</translation>
    </message>
    <message>
        <source>Configuration 2 loaded successfully</source>
        <translation>Configuration 2 chargée avec succès</translation>
    </message>
    <message>
        <source>Configuration 3 loaded successfully</source>
        <translation>Configuration 3 chargée avec succès</translation>
    </message>
    <message>
        <source>Configuration 4 loaded successfully</source>
        <translation>Configuration 4 chargée avec succès</translation>
    </message>
    <message>
        <source>Nonvolatile backup success</source>
        <translation>Sauvegarde de la mémoire non volatile réussie</translation>
    </message>
    <message>
        <source>Nonvolatile restore success</source>
        <translation>Restauration de la mémoire non volatile réussie</translation>
    </message>
    <message>
        <source>Sanitize success. Please reboot the instrument</source>
        <translation>Effacement réussi. Veuillez redémarrer l&apos;instrument</translation>
    </message>
</context>
</TS>
