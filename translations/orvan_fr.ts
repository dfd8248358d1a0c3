<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>GamePicker</name>
    <message>
        <source>Open game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>The record holds %1 games. Which one?</source>
        <translation>Le fichier contient %1 parties. Laquelle ?</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Tournoi</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>Show last move</source>
        <translation>Montrer le dernier coup</translation>
    </message>
    <message>
        <source>Animate moves</source>
        <translation>Animer les coups</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Fun1 </source>
        <translation>Loisir 1</translation>
    </message>
    <message>
        <source>Fun2</source>
        <translation>Loisir 2</translation>
    </message>
    <message>
        <source>Amateur</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Grand Master   </source>
        <translation>Grand maître</translation>
    </message>
    <message>
        <source>orvan wins </source>
        <translation>orvan gagne</translation>
    </message>
    <message>
        <source>you win    </source>
        <translation>vous gagnez</translation>
    </message>
    <message>
        <source>it&apos;s a draw</source>
        <translation>partie nulle</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>legal move</source>
        <translation>coup possible</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>last move</source>
        <translation>dernier coup</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Not a position: the %1</source>
        <translation>Pas une position : %1</translation>
    </message>
    <message>
        <source>Not a GGF game: it must start with &quot;(;&quot;</source>
        <translation>Pas une partie GGF : elle doit commencer par « (; »</translation>
    </message>
    <message>
        <source>Not an Othello game: GM[%1]</source>
        <translation>Pas une partie d&apos;Othello : GM[%1]</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: the board is %1 x %2</source>
        <translation>Seules les parties sur 8 × 8 cases sont lisibles : le plateau fait %1 × %2</translation>
    </message>
    <message>
        <source>Only 8 x 8 games can be read: TY[%1]</source>
        <translation>Seules les parties sur 8 × 8 cases sont lisibles : TY[%1]</translation>
    </message>
    <message>
        <source>Move %1 is no square: %2</source>
        <translation>Le coup %1 n&apos;est pas une case : %2</translation>
    </message>
    <message>
        <source>The GGF board holds a wrong character: %1</source>
        <translation>Le plateau GGF contient un caractère erroné : %1</translation>
    </message>
    <message>
        <source>The GGF board must start with its size 8</source>
        <translation>Le plateau GGF doit commencer par sa taille 8</translation>
    </message>
    <message>
        <source>The GGF board must have 64 squares and the side to move</source>
        <translation>Le plateau GGF doit avoir 64 cases et le camp au trait</translation>
    </message>
    <message>
        <source>The GGF board is wrong: %1</source>
        <translation>Le plateau GGF est erroné : %1</translation>
    </message>
    <message>
        <source>The GGF game is incomplete: it ends early</source>
        <translation>La partie GGF est incomplète : elle se termine trop tôt</translation>
    </message>
    <message>
        <source>The text is too long for a game record</source>
        <translation>Le texte est trop long pour une partie</translation>
    </message>
    <message>
        <source>The game record is empty</source>
        <translation>La partie est vide</translation>
    </message>
    <message>
        <source>Game %1: %2</source>
        <translation>Partie %1 : %2</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 game</source>
        <translation>Il n&apos;y a pas de partie %1 : le texte contient %2 partie</translation>
    </message>
    <message>
        <source>There is no game %1: the text holds %2 games</source>
        <translation>Il n&apos;y a pas de partie %1 : le texte contient %2 parties</translation>
    </message>
    <message>
        <source>The start board is wrong: %1</source>
        <translation>La position de départ est erronée : %1</translation>
    </message>
    <message>
        <source>Move %1 (%2) is not legal for %3</source>
        <translation>Le coup %1 (%2) n&apos;est pas légal pour les %3</translation>
    </message>
    <message>
        <source>board must hold only X, O, - or .</source>
        <translation>le plateau ne doit contenir que X, O, - ou .</translation>
    </message>
    <message>
        <source>board must have 64 squares</source>
        <translation>le plateau doit avoir 64 cases</translation>
    </message>
    <message>
        <source>byte %1</source>
        <translation>octet %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>passe</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Move values</source>
        <translation>Valeur des coups</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Pass automatically</source>
        <translation>Passer automatiquement</translation>
    </message>
    <message>
        <source>Your move (%1)</source>
        <translation>À vous de jouer (%1)</translation>
    </message>
    <message>
        <source>Orvan&apos;s move</source>
        <translation>Au tour d&apos;Orvan</translation>
    </message>
    <message>
        <source>Orvan passed: your move again</source>
        <translation>Orvan a passé : à vous de rejouer</translation>
    </message>
    <message>
        <source>No move for you: press PASS</source>
        <translation>Aucun coup pour vous : appuyez sur PASSER</translation>
    </message>
    <message>
        <source>Orvan wins %1–%2</source>
        <translation>Orvan gagne %1–%2</translation>
    </message>
    <message>
        <source>You win %1–%2</source>
        <translation>Vous gagnez %1–%2</translation>
    </message>
    <message>
        <source>Draw %1–%2</source>
        <translation>Partie nulle %1–%2</translation>
    </message>
    <message>
        <source>Setup: a click puts a white disc</source>
        <translation>Édition : un clic pose un pion blanc</translation>
    </message>
    <message>
        <source>Setup: a click puts a black disc</source>
        <translation>Édition : un clic pose un pion noir</translation>
    </message>
    <message>
        <source>Setup: a click empties the square</source>
        <translation>Édition : un clic vide la case</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (ligne %2, colonne %3)</translation>
    </message>
    <message>
        <source>Not a transcript: unexpected %1</source>
        <translation>Pas une transcription : %1 inattendu</translation>
    </message>
    <message>
        <source>Not a transcript: it holds no moves</source>
        <translation>Pas une transcription : elle ne contient aucun coup</translation>
    </message>
    <message>
        <source>Not a GGF game: unexpected %1</source>
        <translation>Pas une partie GGF : %1 inattendu</translation>
    </message>
    <message>
        <source>The GGF board has %1 to move, but the first move is by %2</source>
        <translation>Sur le plateau GGF, le trait est aux %1, mais le premier coup est joué par les %2</translation>
    </message>
    <message>
        <source>A random start (TY[%1]) cannot be replayed without its board BO</source>
        <translation>Un début aléatoire (TY[%1]) ne peut pas être rejoué sans son plateau BO</translation>
    </message>
    <message>
        <source>Not a PGN game: unexpected %1</source>
        <translation>Pas une partie PGN : %1 inattendu</translation>
    </message>
    <message>
        <source>Not a PGN game: it ends early</source>
        <translation>Pas une partie PGN : elle se termine trop tôt</translation>
    </message>
    <message>
        <source>Not a game record: a binary file that is no WTHOR database</source>
        <translation>Pas une partie : un fichier binaire qui n&apos;est pas une base WTHOR</translation>
    </message>
    <message>
        <source>The WTHOR database is damaged: its header counts %1 games, but its %2 bytes hold %3</source>
        <translation>La base WTHOR est endommagée : son en-tête compte %1 parties, mais ses %2 octets en contiennent %3</translation>
    </message>
    <message>
        <source>Not a WTHOR database: this is its list of players or tournaments (.JOU or .TRN)</source>
        <translation>Pas une base WTHOR : c&apos;est sa liste des joueurs ou des tournois (.JOU ou .TRN)</translation>
    </message>
    <message>
        <source>The WTHOR database holds no games</source>
        <translation>La base WTHOR ne contient aucune partie</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>saut de ligne</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>Two players</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>orvan:</source>
        <translation>orvan :</translation>
    </message>
    <message>
        <source>you:</source>
        <translation>vous :</translation>
    </message>
    <message>
        <source>white:</source>
        <translation>blanc :</translation>
    </message>
    <message>
        <source>black:</source>
        <translation>noir :</translation>
    </message>
    <message>
        <source>Black wins %1–%2</source>
        <translation>Noir gagne %1–%2</translation>
    </message>
    <message>
        <source>White wins %1–%2</source>
        <translation>Blanc gagne %1–%2</translation>
    </message>
    <message>
        <source>Orvan plays %1 now</source>
        <translation>Orvan joue maintenant : %1</translation>
    </message>
    <message>
        <source>black wins </source>
        <translation>noir gagne</translation>
    </message>
    <message>
        <source>white wins </source>
        <translation>blanc gagne</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation>Jouer d&apos;ici</translation>
    </message>
    <message>
        <source>Review game</source>
        <translation>Analyser la partie</translation>
    </message>
    <message>
        <source>Your result with best play before each move, in discs</source>
        <translation>Votre résultat avec un jeu parfait avant chaque coup, en pions</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Camp</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Joué</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Discs lost</source>
        <translation>Pions perdus</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>No move has been played yet.</source>
        <translation>Aucun coup n&apos;a encore été joué.</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (vous)</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimé</translation>
    </message>
    <message>
        <source>Reviewing the game...</source>
        <translation>Analyse de la partie…</translation>
    </message>
    <message>
        <source>Review cancelled.</source>
        <translation>Analyse annulée.</translation>
    </message>
    <message>
        <source>Exact from %1 empty squares on, estimated before.</source>
        <translation>Exact à partir de %1 cases vides, estimé avant.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No mail program could be started. Write to:
</source>
        <translation>Aucun logiciel de messagerie n&apos;a pu être lancé. Écrivez à :
</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copier l&apos;adresse</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Open game...</source>
        <translation>Ouvrir une partie…</translation>
    </message>
    <message>
        <source>Save game...</source>
        <translation>Enregistrer la partie…</translation>
    </message>
    <message>
        <source>Copy game</source>
        <translation>Copier la partie</translation>
    </message>
    <message>
        <source>Paste game</source>
        <translation>Coller une partie</translation>
    </message>
    <message>
        <source>Save game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Put white discs</source>
        <translation>Poser des pions blancs</translation>
    </message>
    <message>
        <source>Put black discs</source>
        <translation>Poser des pions noirs</translation>
    </message>
    <message>
        <source>Clear squares</source>
        <translation>Vider des cases</translation>
    </message>
    <message>
        <source>White&apos;s move</source>
        <translation>Aux Blancs</translation>
    </message>
    <message>
        <source>Black&apos;s move</source>
        <translation>Aux Noirs</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASSER</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>Start position</source>
        <translation>Position de départ</translation>
    </message>
    <message>
        <source>Take back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>End position</source>
        <translation>Position finale</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Orvan&apos;s discs: </source>
        <translation>Pions d&apos;Orvan : </translation>
    </message>
    <message>
        <source>Your discs: </source>
        <translation>Vos pions : </translation>
    </message>
    <message>
        <source>Result: </source>
        <translation>Résultat : </translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Switch colors</source>
        <translation>Changer de couleur</translation>
    </message>
    <message>
        <source>Show moves</source>
        <translation>Montrer les coups</translation>
    </message>
    <message>
        <source>Invert discs</source>
        <translation>Inverser les pions</translation>
    </message>
    <message>
        <source>Setup Board</source>
        <translation>Éditer le plateau</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Back to the first move</source>
        <translation>Revenir au premier coup</translation>
    </message>
    <message>
        <source>Take back one move</source>
        <translation>Reculer d&apos;un coup</translation>
    </message>
    <message>
        <source>Forward one move</source>
        <translation>Avancer d&apos;un coup</translation>
    </message>
    <message>
        <source>Forward to the last move</source>
        <translation>Avancer jusqu&apos;au dernier coup</translation>
    </message>
    <message>
        <source>Show a hint</source>
        <translation>Montrer un conseil</translation>
    </message>
    <message>
        <source>Pass: you have no move</source>
        <translation>Passer : vous n&apos;avez aucun coup</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Réflexion…</translation>
    </message>
    <message>
        <source>Game records (*.ggf *.pgn *.txt *.wtb);;All files (*)</source>
        <translation>Parties (*.ggf *.pgn *.txt *.wtb);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>GGF games (*.ggf)</source>
        <translation>Parties GGF (*.ggf)</translation>
    </message>
    <message>
        <source>PGN games (*.pgn)</source>
        <translation>Parties PGN (*.pgn)</translation>
    </message>
    <message>
        <source>Transcripts (*.txt)</source>
        <translation>Transcriptions (*.txt)</translation>
    </message>
    <message>
        <source>Copy as transcript</source>
        <translation>Copier comme transcription</translation>
    </message>
    <message>
        <source>Copy as PGN</source>
        <translation>Copier en PGN</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Review game...</source>
        <translation>Analyser la partie…</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
</context>
</TS>
