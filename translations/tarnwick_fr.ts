<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>tarnwick::AboutWindow</name>
    <message>
        <source>About Tarnwick, </source>
        <translation>À propos de Tarnwick, </translation>
    </message>
    <message>
        <source>Tarnwick, loan spread calculator</source>
        <translation>Tarnwick, calculateur de prêts</translation>
    </message>
    <message>
        <source>Pellandor Software creates award-winning financial calculators for consumers, professionals and corporations in the banking, real estate, mortgage and financial services industries.</source>
        <translation>Pellandor Software crée des calculateurs financiers primés pour les particuliers, les professionnels et les entreprises de la banque, de l&apos;immobilier, du crédit hypothécaire et des services financiers.</translation>
    </message>
    <message>
        <source>Visit Pellandor&apos; website at:</source>
        <translation>Visitez le site de Pellandor :</translation>
    </message>
    <message>
        <source> Click to visit Pellandor Software&apos;s website ...</source>
        <translation> Cliquez pour visiter le site de Pellandor Software ...</translation>
    </message>
    <message>
        <source>Visit Pellandor Software&apos;s website</source>
        <translation>Visiter le site de Pellandor Software</translation>
    </message>
    <message>
        <source> Close About ...</source>
        <translation> Fermer À propos ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close About</source>
        <translation>Fermer À propos</translation>
    </message>
    <message>
        <source>Loan Spread Calculator</source>
        <translation>Calculateur de prêts</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>tarnwick::AppTexts</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>%1 is not Tarnwick&apos;s module.</source>
        <translation>%1 n&apos;est pas le module de Tarnwick.</translation>
    </message>
    <message>
        <source>A part of Tarnwick, %1, could not be loaded. It was looked for in:
%2</source>
        <translation>Un composant de Tarnwick, %1, n&apos;a pas pu être chargé. Il a été cherché dans :
%2</translation>
    </message>
</context>
<context>
    <name>tarnwick::CalcTexts</name>
    <message>
        <source>The number of months must be greater than 0.</source>
        <translation>Le nombre de mois doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation>Aucun résultat valable ne peut être calculé
<byte value="xd"/>avec les valeurs saisies.
<byte value="xd"/>
<byte value="xd"/>Veuillez réessayer avec des valeurs raisonnables.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Une erreur non identifiée s&apos;est produite.</translation>
    </message>
    <message>
        <source>PMT (P &amp;&amp; I)</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source> Loan / Rate</source>
        <translation> Prêt / Taux</translation>
    </message>
    <message>
        <source>Payment Amounts</source>
        <translation>mensualités</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tableau des mensualités</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Prêts</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <translation> Mens. / Taux</translation>
    </message>
    <message>
        <source>Loan Amounts</source>
        <translation>montants de prêt</translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation>Tableau des montants de prêt</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <translation> Prêt / Mens.</translation>
    </message>
    <message>
        <source>Interest Rates</source>
        <translation>taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation>Tableau des taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Durée (mois)</translation>
    </message>
    <message>
        <source>Term in Months</source>
        <translation>durées en mois</translation>
    </message>
    <message>
        <source>Chart of Terms in Months</source>
        <translation>Tableau des durées en mois</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>Mens.</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By</source>
        <translation>Pas des montants</translation>
    </message>
    <message>
        <source>Increment Interest Rates By</source>
        <translation>Pas des taux</translation>
    </message>
    <message>
        <source>Increment Payments By</source>
        <translation>Pas des mensualités</translation>
    </message>
    <message>
        <source>1/8&apos;s</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>1/4&apos;s</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>3/8&apos;s</source>
        <translation>3/8</translation>
    </message>
    <message>
        <source>1/2&apos;s</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>5/8&apos;s</source>
        <translation>5/8</translation>
    </message>
    <message>
        <source>3/4&apos;s</source>
        <translation>3/4</translation>
    </message>
    <message>
        <source>7/8&apos;s</source>
        <translation>7/8</translation>
    </message>
    <message>
        <source>1 %</source>
        <translation>1 %</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuelle</translation>
    </message>
    <message>
        <source>Semi-monthly</source>
        <translation>Bimensuelle</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestrielle</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Annuelle</translation>
    </message>
    <message>
        <source>Accelerated biweekly</source>
        <translation>Accélérée toutes les deux semaines</translation>
    </message>
    <message>
        <source>Accelerated weekly</source>
        <translation>Accélérée hebdomadaire</translation>
    </message>
    <message>
        <source>The payment would not repay the loan in 1000 years.</source>
        <translation>L&apos;échéance ne rembourserait pas le prêt en 1000 ans.</translation>
    </message>
    <message>
        <source>The loan amount must be at least half a cent.</source>
        <translation>Le montant du prêt doit être d&apos;au moins un demi-centime.</translation>
    </message>
    <message>
        <source>The interest of one period would be above 10,000,000,000,000,000.</source>
        <translation>Les intérêts d&apos;une période dépasseraient 10 000 000 000 000 000.</translation>
    </message>
    <message>
        <source>The payment of one period would be above 10,000,000,000,000,000.</source>
        <translation>L&apos;échéance d&apos;une période dépasserait 10 000 000 000 000 000.</translation>
    </message>
    <message>
        <source>The loan amount must be above 0 and at most 10,000,000,000,000.</source>
        <translation>Le montant du prêt doit être supérieur à 0 et d&apos;au plus 10 000 000 000 000.</translation>
    </message>
    <message>
        <source>The interest rate must be from 0 to 1,000,000 percent.</source>
        <translation>Le taux d&apos;intérêt doit être compris entre 0 et 1 000 000 pour cent.</translation>
    </message>
    <message>
        <source>The term must be a whole number of months from 1 to 12000.</source>
        <translation>La durée doit être un nombre entier de mois de 1 à 12000.</translation>
    </message>
    <message>
        <source>The extra payment must be 0 or more.</source>
        <translation>Le supplément doit être de 0 ou plus.</translation>
    </message>
    <message>
        <source>The monthly payment must be above 0.</source>
        <translation>La mensualité doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>The first payment must be a date from 0001-01-01 to 9999-12-31.</source>
        <translation>La première échéance doit être une date du 0001-01-01 au 9999-12-31.</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 ans</translation>
    </message>
    <message>
        <source>1 payment</source>
        <translation>1 échéance</translation>
    </message>
    <message>
        <source>%1 payments</source>
        <translation>%1 échéances</translation>
    </message>
    <message>
        <source>Loan amount:</source>
        <translation>Montant du prêt :</translation>
    </message>
    <message>
        <source>Annual rate:</source>
        <translation>Taux annuel :</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Payment frequency:</source>
        <translation>Périodicité :</translation>
    </message>
    <message>
        <source>Monthly payment:</source>
        <translation>Mensualité :</translation>
    </message>
    <message>
        <source>Extra payment:</source>
        <translation>Paiement supplémentaire :</translation>
    </message>
    <message>
        <source>First payment:</source>
        <translation>Première échéance :</translation>
    </message>
    <message>
        <source>Paid off:</source>
        <translation>Remboursé :</translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation>Échéances :</translation>
    </message>
    <message>
        <source>Total interest:</source>
        <translation>Total des intérêts :</translation>
    </message>
    <message>
        <source>Regular payment:</source>
        <translation>Échéance régulière :</translation>
    </message>
    <message>
        <source>%1 sooner, %2 less interest</source>
        <translation>%1 plus tôt, %2 d&apos;intérêts en moins</translation>
    </message>
    <message>
        <source>The extra payment saves %1.</source>
        <translation>Le paiement supplémentaire économise %1.</translation>
    </message>
    <message>
        <source>The payments would run past 9999-12-31; the first payment must be earlier.</source>
        <translation>Les échéances dépasseraient le 9999-12-31 ; la première échéance doit être plus tôt.</translation>
    </message>
    <message>
        <source>With each payment</source>
        <translation>À chaque échéance</translation>
    </message>
    <message>
        <source>Semi-annually</source>
        <translation>Semestrielle</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidienne</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Compounding:</source>
        <translation>Capitalisation :</translation>
    </message>
    <message>
        <source>Effective rate:</source>
        <translation>Taux effectif :</translation>
    </message>
    <message>
        <source>APR:</source>
        <translation>TAEG :</translation>
    </message>
    <message>
        <source>Amount financed:</source>
        <translation>Montant financé :</translation>
    </message>
    <message>
        <source>Finance charge:</source>
        <translation>Coût total du crédit :</translation>
    </message>
    <message>
        <source>The points must be from 0 to 100.</source>
        <translation>Les points doivent être compris entre 0 et 100.</translation>
    </message>
    <message>
        <source>The fees must be from 0 to 10,000,000,000,000.</source>
        <translation>Les frais doivent être compris entre 0 et 10 000 000 000 000.</translation>
    </message>
    <message>
        <source>The financed fees must be from 0 to 10,000,000,000,000.</source>
        <translation>Les frais financés doivent être compris entre 0 et 10 000 000 000 000.</translation>
    </message>
    <message>
        <source>The loan with its financed fees must be at most 10,000,000,000,000.</source>
        <translation>Le prêt, frais financés compris, doit être d&apos;au plus 10 000 000 000 000.</translation>
    </message>
    <message>
        <source>An advance date needs the date of the first payment.</source>
        <translation>Une date de déblocage suppose la date de la première échéance.</translation>
    </message>
    <message>
        <source>The advance date must be a date before the first payment.</source>
        <translation>La date de déblocage doit précéder la première échéance.</translation>
    </message>
    <message>
        <source>The points and fees take the whole loan, so nothing is financed.</source>
        <translation>Les points et les frais absorbent tout le prêt : rien n&apos;est financé.</translation>
    </message>
    <message>
        <source>The payments add up to less than the amount financed.</source>
        <translation>Les échéances totalisent moins que le montant financé.</translation>
    </message>
    <message>
        <source>No rate repays the amount financed by these payments.</source>
        <translation>Aucun taux ne permet à ces échéances de rembourser le montant financé.</translation>
    </message>
    <message>
        <source>no APR: %1</source>
        <translation>pas de TAEG : %1</translation>
    </message>
    <message>
        <source>Lump sum</source>
        <translation>Remboursement anticipé</translation>
    </message>
    <message>
        <source>Extra from here</source>
        <translation>Supplément à partir d&apos;ici</translation>
    </message>
    <message>
        <source>Payment becomes</source>
        <translation>Nouvelle échéance</translation>
    </message>
    <message>
        <source>Rate becomes</source>
        <translation>Nouveau taux</translation>
    </message>
    <message>
        <source>Interest only</source>
        <translation>Intérêts seuls</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Échéance ballon</translation>
    </message>
    <message>
        <source>payment %1</source>
        <translation>échéance %1</translation>
    </message>
    <message>
        <source>Lump sum of %1 at %2</source>
        <translation>Remboursement anticipé de %1 à %2</translation>
    </message>
    <message>
        <source>%1 more on every payment from %2 to %3</source>
        <translation>%1 de plus à chaque échéance de %2 à %3</translation>
    </message>
    <message>
        <source>%1 more on every payment from %2 on</source>
        <translation>%1 de plus à chaque échéance à partir de %2</translation>
    </message>
    <message>
        <source>The payment becomes %1 at %2</source>
        <translation>L&apos;échéance passe à %1 à %2</translation>
    </message>
    <message>
        <source>The rate becomes %1 at %2, the payment kept</source>
        <translation>Le taux passe à %1 à %2, échéance conservée</translation>
    </message>
    <message>
        <source>The rate becomes %1 at %2, the payments worked out again</source>
        <translation>Le taux passe à %1 à %2, échéances recalculées</translation>
    </message>
    <message>
        <source>Interest only for %1 from %2</source>
        <translation>Intérêts seuls pendant %1 à partir de %2</translation>
    </message>
    <message>
        <source>Balloon: the whole balance paid at %1</source>
        <translation>Échéance ballon : tout le capital restant dû payé à %1</translation>
    </message>
    <message>
        <source>%1 sooner</source>
        <translation>%1 plus tôt</translation>
    </message>
    <message>
        <source>%1 later</source>
        <translation>%1 plus tard</translation>
    </message>
    <message>
        <source>as many payments</source>
        <translation>autant d&apos;échéances</translation>
    </message>
    <message>
        <source>%1 less interest</source>
        <translation>%1 d&apos;intérêts en moins</translation>
    </message>
    <message>
        <source>%1 more interest</source>
        <translation>%1 d&apos;intérêts en plus</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, paid off %3</source>
        <translation>%1, %2, remboursé en %3</translation>
    </message>
    <message>
        <source>The events change the loan: %1.</source>
        <translation>Les événements modifient le prêt : %1.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Annual rate</source>
        <translation>Taux annuel</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Capitalisation</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>TAEG</translation>
    </message>
    <message>
        <source>Effective rate</source>
        <translation>Taux effectif</translation>
    </message>
    <message>
        <source>Points and fees</source>
        <translation>Points et frais</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total payé</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation>Remboursé</translation>
    </message>
    <message>
        <source>Interest after 1 year</source>
        <translation>Intérêts après 1 an</translation>
    </message>
    <message>
        <source>Interest after 5 years</source>
        <translation>Intérêts après 5 ans</translation>
    </message>
    <message>
        <source>Interest after 10 years</source>
        <translation>Intérêts après 10 ans</translation>
    </message>
    <message>
        <source>Balance after 1 year</source>
        <translation>Capital restant après 1 an</translation>
    </message>
    <message>
        <source>Balance after 5 years</source>
        <translation>Capital restant après 5 ans</translation>
    </message>
    <message>
        <source>Balance after 10 years</source>
        <translation>Capital restant après 10 ans</translation>
    </message>
    <message>
        <source>Break-even with the first</source>
        <translation>Point d&apos;équilibre face au premier</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>payment %1 (%2)</source>
        <translation>échéance %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (best)</source>
        <translation>%1 (le meilleur)</translation>
    </message>
    <message>
        <source>compared against</source>
        <translation>référence</translation>
    </message>
    <message>
        <source>payment %1</source>
        <comment>event place</comment>
        <extracomment>Where an event acts, after &quot;at&quot;, &quot;from&quot; or &quot;to&quot; in its description.</extracomment>
        <translation>l’échéance %1</translation>
    </message>
    <message>
        <source>the first payment on or after %1</source>
        <comment>event place</comment>
        <extracomment>Where an event on a date acts (%1, the date), after &quot;at&quot;, &quot;from&quot; or &quot;to&quot; in its description.</extracomment>
        <translation>la première échéance à compter du %1</translation>
    </message>
</context>
<context>
    <name>tarnwick::CompareWindow</name>
    <message>
        <source>Compare Loans</source>
        <translation>Comparer les prêts</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Prêts</translation>
    </message>
    <message>
        <source>The first loan checked is the one the others are compared against; up to %1 at once.</source>
        <translation>Le premier prêt coché sert de référence aux autres ; %1 au plus à la fois.</translation>
    </message>
    <message>
        <source>Loans compared</source>
        <translation>Prêts comparés</translation>
    </message>
    <message>
        <source>&amp;Add File...</source>
        <translation>&amp;Ajouter un fichier...</translation>
    </message>
    <message>
        <source>Add the loan of a loan file to the comparison</source>
        <translation>Ajouter à la comparaison le prêt d&apos;un fichier de prêt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the comparison for a spreadsheet</source>
        <translation>Copier la comparaison pour un tableur</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Preview the comparison as printed, one column a loan</source>
        <translation>Aperçu de la comparaison imprimée, une colonne par prêt</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>An open schedule window</source>
        <translation>Une fenêtre d&apos;échéancier ouverte</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The loan file %1 cannot be read: %2</source>
        <translation>Le fichier de prêt %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The loan of %1 has no payment schedule: %2</source>
        <translation>Le prêt de %1 n&apos;a pas d&apos;échéancier : %2</translation>
    </message>
    <message>
        <source>Add Loan Files</source>
        <translation>Ajouter des fichiers de prêt</translation>
    </message>
    <message>
        <source>Loan files (*.tarnwick);;All files (*)</source>
        <translation>Fichiers de prêt (*.tarnwick);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The comparison could not be printed.</source>
        <translation>La comparaison n&apos;a pas pu être imprimée.</translation>
    </message>
</context>
<context>
    <name>tarnwick::CompoundingChoice</name>
    <message>
        <source>Co&amp;mpounding:</source>
        <translation>Capitalisa&amp;tion :</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Capitalisation</translation>
    </message>
    <message>
        <source> Choose how often the interest is added to the balance</source>
        <translation> Choisissez la fréquence à laquelle les intérêts s&apos;ajoutent au capital restant dû</translation>
    </message>
</context>
<context>
    <name>tarnwick::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations,</source>
        <translation>REMARQUE :  Malgré le soin apporté à l&apos;exactitude de ces calculs,</translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation>il n&apos;existe  AUCUNE GARANTIE,  expresse ou implicite, de l&apos;exactitude ou de l&apos;applicabilité de ces informations à votre question financière.</translation>
    </message>
    <message>
        <source>Please consult your own financial advisor before making any financial decision.</source>
        <translation>Veuillez consulter votre conseiller financier avant toute décision financière.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tarnwick::EventsModel</name>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Event %1: &quot;%2&quot; is neither a payment number from 1 to %3 nor a date.</source>
        <translation>Événement %1 : « %2 » n’est ni un numéro d’échéance de 1 à %3 ni une date.</translation>
    </message>
    <message>
        <source>Event %1: enter the payment number or the date of the event.</source>
        <translation>Événement %1 : saisissez le numéro d’échéance ou la date de l’événement.</translation>
    </message>
    <message>
        <source>Event %1: &quot;%2&quot; is not an amount.</source>
        <translation>Événement %1 : « %2 » n’est pas un montant.</translation>
    </message>
    <message>
        <source>Event %1: enter the amount.</source>
        <translation>Événement %1 : saisissez le montant.</translation>
    </message>
    <message>
        <source>Event %1: the extra amount must be from 0 to %2.</source>
        <translation>Événement %1 : le supplément doit être compris entre 0 et %2.</translation>
    </message>
    <message>
        <source>Event %1: the amount must be above 0 and at most %2.</source>
        <translation>Événement %1 : le montant doit être supérieur à 0 et au plus %2.</translation>
    </message>
    <message>
        <source>Event %1: &quot;%2&quot; is neither a payment number nor a date.</source>
        <translation>Événement %1 : « %2 » n’est ni un numéro d’échéance ni une date.</translation>
    </message>
    <message>
        <source>Event %1: the extra ends before it starts.</source>
        <translation>Événement %1 : le supplément se termine avant de commencer.</translation>
    </message>
    <message>
        <source>Event %1: &quot;%2&quot; is not a rate.</source>
        <translation>Événement %1 : « %2 » n’est pas un taux.</translation>
    </message>
    <message>
        <source>Event %1: enter the new annual rate.</source>
        <translation>Événement %1 : saisissez le nouveau taux annuel.</translation>
    </message>
    <message>
        <source>Event %1: the rate must be from 0 to %2%.</source>
        <translation>Événement %1 : le taux doit être compris entre 0 et %2 %.</translation>
    </message>
    <message>
        <source>Event %1: &quot;%2&quot; is not a number of payments.</source>
        <translation>Événement %1 : « %2 » n’est pas un nombre d’échéances.</translation>
    </message>
    <message>
        <source>Event %1: enter how many payments pay interest only.</source>
        <translation>Événement %1 : saisissez le nombre d’échéances d’intérêts seuls.</translation>
    </message>
    <message>
        <source>Event %1: the number of payments must be from 1 to %2.</source>
        <translation>Événement %1 : le nombre d’échéances doit être compris entre 1 et %2.</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Ajouter un événement</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Event %1</source>
        <translation>Événement %1</translation>
    </message>
    <message>
        <source>Event %1: not applied, see the line under the table</source>
        <translation>Événement %1 : non appliqué, voir la ligne sous le tableau</translation>
    </message>
    <message>
        <source>Event %1: at payment %2</source>
        <translation>Événement %1 : à l’échéance %2</translation>
    </message>
    <message>
        <source>Event %1: payments %2 to %3</source>
        <translation>Événement %1 : échéances %2 à %3</translation>
    </message>
    <message>
        <source>Event %1: not reached, the loan is repaid before it</source>
        <translation>Événement %1 : non atteint, le prêt est remboursé avant</translation>
    </message>
    <message>
        <source>keep</source>
        <translation>conserver</translation>
    </message>
    <message>
        <source>recast</source>
        <translation>recalculer</translation>
    </message>
    <message>
        <source>to the end</source>
        <translation>jusqu’à la fin</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>At payment or date</source>
        <translation>À l’échéance ou la date</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Jusqu’à</translation>
    </message>
    <message>
        <source>Keep payment</source>
        <translation>Conserver l’échéance</translation>
    </message>
    <message>
        <source>The event&apos;s number and whether it applied</source>
        <translation>Le numéro de l’événement et s’il a été appliqué</translation>
    </message>
    <message>
        <source>A payment number, or a date: the first payment on or after it</source>
        <translation>Un numéro d’échéance, ou une date : la première échéance à cette date ou après</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Ce qui se passe</translation>
    </message>
    <message>
        <source>The amount, the new annual rate or the number of payments</source>
        <translation>Le montant, le nouveau taux annuel ou le nombre d’échéances</translation>
    </message>
    <message>
        <source>The last payment with the extra amount; empty: to the end</source>
        <translation>La dernière échéance avec le supplément ; vide : jusqu’à la fin</translation>
    </message>
    <message>
        <source>A new rate keeps the payment, so that the term changes</source>
        <translation>Un nouveau taux conserve l’échéance, la durée change donc</translation>
    </message>
</context>
<context>
    <name>tarnwick::EventsPanel</name>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Even&amp;ts:</source>
        <translation>Événemen&amp;ts :</translation>
    </message>
    <message>
        <source>Add an event after the current one</source>
        <translation>Ajouter un événement après l’événement courant</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>S&amp;upprimer</translation>
    </message>
    <message>
        <source>Remove the selected events</source>
        <translation>Supprimer les événements sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Shorten: keep the payment</source>
        <translation>Raccourcir : conserver l’échéance</translation>
    </message>
    <message>
        <source>Recast: keep the end date</source>
        <translation>Recalculer : conserver la date de fin</translation>
    </message>
    <message>
        <source>After a lump sum, the loan ends sooner, or the payments after it are worked out again for the same end.</source>
        <translation>Après un remboursement anticipé, le prêt se termine plus tôt, ou les échéances suivantes sont recalculées pour la même fin.</translation>
    </message>
    <message>
        <source>After a lump sum</source>
        <translation>Après un remboursement anticipé</translation>
    </message>
    <message>
        <source>No error in the events</source>
        <translation>Aucune erreur dans les événements</translation>
    </message>
    <message>
        <source>After a lump s&amp;um:</source>
        <translation>Après un rem&amp;boursement anticipé :</translation>
    </message>
    <message>
        <source>Add &amp;Event</source>
        <translation>A&amp;jouter un événement</translation>
    </message>
</context>
<context>
    <name>tarnwick::FeesGroup</name>
    <message>
        <source>Fees</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Points and fees of the loan, and the day it is paid out: what its APR is worked out from.</source>
        <translation>Les points et les frais du prêt, et le jour de son déblocage : ce dont son TAEG est calculé.</translation>
    </message>
    <message>
        <source>Paid at closing, in percent of the loan: 1 point is 1 %.</source>
        <translation>Payés à la signature, en pourcentage du prêt : 1 point vaut 1 %.</translation>
    </message>
    <message>
        <source>Paid at closing, out of the loan.</source>
        <translation>Payés à la signature, prélevés sur le prêt.</translation>
    </message>
    <message>
        <source>Added to the loan: repaid with it, with interest.</source>
        <translation>Ajoutés au prêt : remboursés avec lui, intérêts compris.</translation>
    </message>
    <message>
        <source>The day the loan is paid out; by default one payment period before the first payment.</source>
        <translation>Le jour où les fonds sont versés ; par défaut une période avant la première échéance.</translation>
    </message>
    <message>
        <source>Poi&amp;nts:</source>
        <translation>P&amp;oints :</translation>
    </message>
    <message>
        <source>F&amp;inanced fees:</source>
        <translation>Frais fi&amp;nancés :</translation>
    </message>
    <message>
        <source>Advance &amp;date:</source>
        <translation>&amp;Date de déblocage :</translation>
    </message>
    <message>
        <source>Fees at closin&amp;g:</source>
        <translation>Frais à la si&amp;gnature :</translation>
    </message>
    <message>
        <source>&amp;Fees…</source>
        <translation>&amp;Frais…</translation>
    </message>
</context>
<context>
    <name>tarnwick::HelpClient</name>
    <message>
        <source>It holds no Tarnwick topics.</source>
        <translation>Il ne contient aucune rubrique de Tarnwick.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Tarnwick&apos;s help file %1 was not found. It was looked for in:
%2
Install Tarnwick again to restore its help.</source>
        <translation>Le fichier d&apos;aide %1 de Tarnwick est introuvable. Il a été cherché dans :
%2
Réinstallez Tarnwick pour rétablir son aide.</translation>
    </message>
    <message>
        <source>Tarnwick&apos;s help file %1 could not be opened. %2 Install Tarnwick again to restore its help.</source>
        <translation>Le fichier d&apos;aide %1 de Tarnwick n&apos;a pas pu être ouvert. %2 Réinstallez Tarnwick pour rétablir son aide.</translation>
    </message>
    <message>
        <source>Tarnwick&apos;s help topics %1 were not found beside the help file %2. Install Tarnwick again to restore its help.</source>
        <translation>Les rubriques d&apos;aide %1 de Tarnwick sont introuvables à côté du fichier d&apos;aide %2. Réinstallez Tarnwick pour rétablir son aide.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language code of this translation&apos;s help topics</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>tarnwick::HelpWindow</name>
    <message>
        <source>Tarnwick Help</source>
        <translation>Aide de Tarnwick</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Rubrique</translation>
    </message>
    <message>
        <source>Find a topic</source>
        <translation>Trouver une rubrique</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>Rechercher le &amp;mot-clé :</translation>
    </message>
    <message>
        <source>Look for keyword</source>
        <translation>Rechercher un mot-clé</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Search for words</source>
        <translation>Rechercher des mots</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Go back to the topic you read before</source>
        <translation>Revenir à la rubrique lue auparavant</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>Go forward again</source>
        <translation>Avancer de nouveau</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Make the text larger</source>
        <translation>Agrandir le texte</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Zoom arrière</translation>
    </message>
    <message>
        <source>Make the text smaller</source>
        <translation>Réduire le texte</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>Taille &amp;normale</translation>
    </message>
    <message>
        <source>Show the text at its normal size</source>
        <translation>Afficher le texte à sa taille normale</translation>
    </message>
</context>
<context>
    <name>tarnwick::InformationWindow</name>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tarnwick::InputPanel</name>
    <message>
        <source>Loan Variables:</source>
        <translation>Données du prêt :</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Calculer :</translation>
    </message>
    <message>
        <source> Enter the amount of the loan</source>
        <translation> Saisissez le montant du prêt</translation>
    </message>
    <message>
        <source>Enter the term of the loan in months</source>
        <translation>Saisissez la durée du prêt en mois</translation>
    </message>
    <message>
        <source> Enter the interest rate</source>
        <translation> Saisissez le taux d&apos;intérêt</translation>
    </message>
    <message>
        <source> Enter the monthly payment amount</source>
        <translation> Saisissez le montant de la mensualité</translation>
    </message>
    <message>
        <source> Click the radio button of the variable to be calculated and displayed in the grid.</source>
        <translation> Choisissez la valeur à calculer et à afficher dans la grille.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source> Click the radio button of the loan amount increment to use for calculations</source>
        <translation> Choisissez le pas des montants de prêt pour les calculs</translation>
    </message>
    <message>
        <source> Click the radio button of the payment increment to use for calculations</source>
        <translation> Choisissez le pas des mensualités pour les calculs</translation>
    </message>
    <message>
        <source> Click the radio button of the interest rate increment to use for calculations</source>
        <translation> Choisissez le pas des taux d&apos;intérêt pour les calculs</translation>
    </message>
</context>
<context>
    <name>tarnwick::LoanFileTexts</name>
    <message>
        <source>&quot;%1&quot; must be %2.</source>
        <extracomment>%1 is a key of the loan file such as &quot;rate&quot;, %2 what its value must be.</extracomment>
        <translation>« %1 » doit être %2.</translation>
    </message>
    <message>
        <source>a decimal string above 0 and at most 10000000000000, such as &quot;100000.00&quot;</source>
        <translation>un nombre décimal en texte supérieur à 0 et d’au plus 10000000000000, comme « 100000.00 »</translation>
    </message>
    <message>
        <source>a decimal string from 0 to 1000000, such as &quot;8.75&quot;</source>
        <translation>un nombre décimal en texte de 0 à 1000000, comme « 8.75 »</translation>
    </message>
    <message>
        <source>a decimal string of 0 or more, such as &quot;0.00&quot;</source>
        <translation>un nombre décimal en texte de 0 ou plus, comme « 0.00 »</translation>
    </message>
    <message>
        <source>a decimal string from 0 to 100, such as &quot;1.5&quot;</source>
        <translation>un nombre décimal en texte de 0 à 100, comme « 1.5 »</translation>
    </message>
    <message>
        <source>a text or null</source>
        <translation>un texte ou null</translation>
    </message>
    <message>
        <source>null or a decimal string above 0, such as &quot;786.70&quot;</source>
        <translation>null ou un nombre décimal en texte supérieur à 0, comme « 786.70 »</translation>
    </message>
    <message>
        <source>a whole number of months from 1 to 12000, such as 360</source>
        <translation>un nombre entier de mois de 1 à 12000, comme 360</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>%1 lists the names a key of the loan file may have.</extracomment>
        <translation>l’une des valeurs %1</translation>
    </message>
    <message>
        <source>null or a date YYYY-MM-DD, such as &quot;2027-02-01&quot;</source>
        <translation>null ou une date AAAA-MM-JJ, comme « 2027-02-01 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>%1 is the place of an event in the loan file (&quot;events[2]&quot;), %2 what is wrong with it.</extracomment>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, the most a loan file may be.</source>
        <translation>Le fichier dépasse 1 Mio, la taille maximale d’un fichier de prêt.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <extracomment>%1 and %2 are a line and column of the file, %3 what is wrong there.</extracomment>
        <translation>Ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>This is no Tarnwick loan file: it has no &quot;format&quot;: &quot;tarnwick-loan&quot;.</source>
        <translation>Ce n’est pas un fichier de prêt Tarnwick : il n’a pas de &quot;format&quot;: &quot;tarnwick-loan&quot;.</translation>
    </message>
    <message>
        <source>a whole number from 1, such as 1</source>
        <translation>un nombre entier à partir de 1, comme 1</translation>
    </message>
    <message>
        <source>The file was made by a newer version of Tarnwick (loan file version %1; this version reads version %2).</source>
        <extracomment>%1 is the file&apos;s format version, %2 the one this program reads.</extracomment>
        <translation>Le fichier a été créé par une version plus récente de Tarnwick (version de fichier de prêt %1 ; cette version lit la version %2).</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>This is no file but a folder or a device.</source>
        <translation>Ce n’est pas un fichier, mais un dossier ou un périphérique.</translation>
    </message>
    <message>
        <source>a list of event texts, such as [&quot;12:lump:10000&quot;]</source>
        <translation>une liste d’événements, comme [&quot;12:lump:10000&quot;]</translation>
    </message>
    <message>
        <source>an event text, such as &quot;12:lump:10000&quot;</source>
        <translation>un événement, comme « 12:lump:10000 »</translation>
    </message>
</context>
<context>
    <name>tarnwick::MainWindow</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source> Print ...</source>
        <translation> Imprimer ...</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>Configuration de l&apos;i&amp;mprimante...</translation>
    </message>
    <message>
        <source> Printer Setup ...</source>
        <translation> Configuration de l&apos;imprimante ...</translation>
    </message>
    <message>
        <source>&amp;Disclaimer...</source>
        <translation>&amp;Avertissement...</translation>
    </message>
    <message>
        <source> Disclaimer ...</source>
        <translation> Avertissement ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation>Rechercher des &amp;mises à jour ...</translation>
    </message>
    <message>
        <source> Check for Updates ...</source>
        <translation> Rechercher des mises à jour ...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source> Help ...</source>
        <translation> Aide ...</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Rechercher dans l&apos;aide...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos de Tarnwick...</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Page d&apos;&amp;accueil</translation>
    </message>
    <message>
        <source>&amp;Tarnwick Page</source>
        <translation>Page &amp;Tarnwick</translation>
    </message>
    <message>
        <source>Pellandor&apos; Freeware Page</source>
        <translation>Page des logiciels gratuits de Pellandor</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>&amp;Boîte à idées</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Envoyer des suggestions</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>Contacter le support &amp;technique</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Pellandor on the Web</source>
        <translation>&amp;Pellandor sur le Web</translation>
    </message>
    <message>
        <source>Contact Pellandor by &amp;Email</source>
        <translation>Contacter Pellandor par &amp;e-mail</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Contacter le support technique par &amp;e-mail</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Payment &amp;Schedule...</source>
        <translation>É&amp;chéancier...</translation>
    </message>
    <message>
        <source> Payment schedule of the cell</source>
        <translation> Échéancier de la cellule</translation>
    </message>
    <message>
        <source>&amp;Copy Spread</source>
        <translation>Copier le &amp;tableau</translation>
    </message>
    <message>
        <source> Copy the spread for a spreadsheet</source>
        <translation> Copier le tableau pour un tableur</translation>
    </message>
    <message>
        <source>&amp;Export Spread...</source>
        <translation>E&amp;xporter le tableau...</translation>
    </message>
    <message>
        <source> Save the spread as CSV</source>
        <translation> Enregistrer le tableau en CSV</translation>
    </message>
    <message>
        <source>Enter or a double-click shows the payment schedule of a cell; Ctrl+C copies the spread</source>
        <translation>Entrée ou un double-clic affiche l&apos;échéancier d&apos;une cellule ; Ctrl+C copie le tableau</translation>
    </message>
    <message>
        <source>Export Spread</source>
        <translation>Exporter le tableau</translation>
    </message>
    <message>
        <source>The spread could not be saved to %1:
%2</source>
        <translation>Le tableau n&apos;a pas pu être enregistré dans %1 :
%2</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source> Welcome to Pellandor Software&apos;s Tarnwick!</source>
        <translation> Bienvenue dans Tarnwick de Pellandor Software !</translation>
    </message>
    <message>
        <source> Grid is displaying %1</source>
        <translation> La grille affiche les %1</translation>
    </message>
    <message>
        <source>The last values were not saved: %1 could not be written. %2</source>
        <translation>Les dernières valeurs n&apos;ont pas été enregistrées : %1 n&apos;a pas pu être écrit. %2</translation>
    </message>
    <message>
        <source>CSV of numbers, for spreadsheets (*.csv)</source>
        <translation>CSV de nombres, pour les tableurs (*.csv)</translation>
    </message>
    <message>
        <source>CSV of the texts as shown (*.csv)</source>
        <translation>CSV des textes tels qu&apos;affichés (*.csv)</translation>
    </message>
    <message>
        <source>CSV of numbers in your conventions: &quot;%1&quot; for decimals, &quot;;&quot; between fields (*.csv)</source>
        <translation>CSV de nombres selon vos conventions : « %1 » pour les décimales, « ; » entre les champs (*.csv)</translation>
    </message>
    <message>
        <source>CSV of numbers with a point, for scripts (*.csv)</source>
        <translation>CSV de nombres avec un point décimal, pour les scripts (*.csv)</translation>
    </message>
    <message>
        <source>Compare Loa&amp;ns...</source>
        <translation>Comparer &amp;les prêts...</translation>
    </message>
    <message>
        <source> Put the loans of the open schedule windows side by side</source>
        <translation> Mettre côte à côte les prêts des fenêtres d&apos;échéancier ouvertes</translation>
    </message>
    <message>
        <source>&amp;Open Loan…</source>
        <translation>&amp;Ouvrir un prêt…</translation>
    </message>
    <message>
        <source> Open a loan file in a schedule window</source>
        <translation> Ouvrir un fichier de prêt dans un échéancier</translation>
    </message>
    <message>
        <source>&amp;Recent Loans</source>
        <translation>Prêts &amp;récents</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <extracomment>%1 is the entry&apos;s number (its access key), %2 the loan file.</extracomment>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Open Loan</source>
        <translation>Ouvrir un prêt</translation>
    </message>
    <message>
        <source>Tarnwick loans (*.tarnwick);;All files (*)</source>
        <translation>Prêts Tarnwick (*.tarnwick);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Recent Loans</source>
        <translation>Prêts récents</translation>
    </message>
    <message>
        <source>%1 no longer exists; it has left the recent loans.</source>
        <translation>%1 n’existe plus ; il a été retiré des prêts récents.</translation>
    </message>
</context>
<context>
    <name>tarnwick::PreviewControl</name>
    <message>
        <source>Page preview</source>
        <translation>Aperçu de la page</translation>
    </message>
</context>
<context>
    <name>tarnwick::PreviewWindow</name>
    <message>
        <source>Page 1 of 1</source>
        <translation>Page 1 sur 1</translation>
    </message>
    <message>
        <source>Print Preview - Tarnwick</source>
        <translation>Aperçu avant impression - Tarnwick</translation>
    </message>
    <message>
        <source>Display previous page</source>
        <translation>Afficher la page précédente</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Display next page</source>
        <translation>Afficher la page suivante</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Displays full page in window</source>
        <translation>Affiche la page entière dans la fenêtre</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source> &amp;100%</source>
        <translation> &amp;100 %</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Affiche la page à sa taille réelle</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source> Zoom &amp;In</source>
        <translation> Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Fits width of page into window</source>
        <translation>Ajuste la largeur de la page à la fenêtre</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source> &amp;Save as PDF...</source>
        <translation> &amp;Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Save the document as a PDF file</source>
        <translation>Enregistrer le document en fichier PDF</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation> &amp;Imprimer</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fermer</translation>
    </message>
    <message>
        <source>Close Print Preview</source>
        <translation>Fermer l&apos;aperçu avant impression</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The PDF file could not be written:
%1
%2</source>
        <translation>Le fichier PDF n&apos;a pas pu être écrit :
%1
%2</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le document n&apos;a pas pu être imprimé.</translation>
    </message>
</context>
<context>
    <name>tarnwick::PrintController</name>
    <message>
        <source>Preview of Page</source>
        <translation>Aperçu de la page</translation>
    </message>
    <message>
        <source>Preparing Page</source>
        <translation>Préparation de la page</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tarnwick::ProgressWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>tarnwick::ReportsTexts</name>
    <message>
        <source>of Results</source>
        <translation>des résultats</translation>
    </message>
    <message>
        <source>Print Preview - Tarnwick</source>
        <translation>Aperçu avant impression - Tarnwick</translation>
    </message>
    <message>
        <source>Payment Chart</source>
        <translation>Tableau des paiements</translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation>Le tableau n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Set one up in the system&apos;s printer settings, or keep the chart with Save as PDF.</source>
        <translation>Installez-en une dans les paramètres d&apos;impression du système, ou conservez le tableau avec « Enregistrer en PDF ».</translation>
    </message>
    <message>
        <source> month</source>
        <translation> mois</translation>
    </message>
    <message>
        <source> months</source>
        <translation> mois</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Montant du prêt :</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Taux d&apos;intérêt :</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Mensualité :</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Imprimé le </translation>
    </message>
    <message>
        <source>Payment Schedule</source>
        <translation>Échéancier</translation>
    </message>
    <message>
        <source>Print Preview - Payment Schedule - Tarnwick</source>
        <translation>Aperçu avant impression - Échéancier - Tarnwick</translation>
    </message>
    <message>
        <source>The schedule could not be printed.</source>
        <translation>L&apos;échéancier n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Set one up in the system&apos;s printer settings, or keep the schedule with Save as PDF.</source>
        <translation>Installez-en une dans les paramètres d&apos;impression du système, ou conservez l&apos;échéancier avec « Enregistrer en PDF ».</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Total (%1)</source>
        <translation>Total (%1)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Compounding:</source>
        <translation>Capitalisation :</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Événements :</translation>
    </message>
    <message>
        <source>... and %1 more events, marked in the table</source>
        <translation>... et %1 autres événements, marqués dans le tableau</translation>
    </message>
    <message>
        <source>Loan Comparison</source>
        <translation>Comparaison de prêts</translation>
    </message>
    <message>
        <source>Print Preview - Loan Comparison - Tarnwick</source>
        <translation>Aperçu avant impression - Comparaison de prêts - Tarnwick</translation>
    </message>
    <message>
        <source>The comparison could not be printed.</source>
        <translation>La comparaison n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>Set one up in the system&apos;s printer settings, or keep the comparison with Save as PDF.</source>
        <translation>Configurez-en une dans les paramètres d&apos;impression du système, ou conservez la comparaison avec Enregistrer en PDF.</translation>
    </message>
    <message>
        <source>%1 (not reached)</source>
        <translation>%1 (non atteint)</translation>
    </message>
</context>
<context>
    <name>tarnwick::ScheduleChart</name>
    <message>
        <source>Balance</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Principal paid</source>
        <translation>Capital remboursé</translation>
    </message>
    <message>
        <source>Balance without events</source>
        <translation>Capital restant dû sans événements</translation>
    </message>
</context>
<context>
    <name>tarnwick::ScheduleModel</name>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Capital restant dû</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
</context>
<context>
    <name>tarnwick::ScheduleWindow</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This cell has no payment schedule: %1</source>
        <translation>Cette cellule n&apos;a pas d&apos;échéancier : %1</translation>
    </message>
    <message>
        <source>Payment Schedule - %1 at %2</source>
        <translation>Échéancier - %1 à %2</translation>
    </message>
    <message>
        <source>Loan amount:</source>
        <translation>Montant du prêt :</translation>
    </message>
    <message>
        <source>Annual rate:</source>
        <translation>Taux annuel :</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Monthly payment:</source>
        <translation>Mensualité :</translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation>Échéances :</translation>
    </message>
    <message>
        <source>Paid off:</source>
        <translation>Remboursé :</translation>
    </message>
    <message>
        <source>Total paid:</source>
        <translation>Total payé :</translation>
    </message>
    <message>
        <source>Total interest:</source>
        <translation>Total des intérêts :</translation>
    </message>
    <message>
        <source>Extra payment saves:</source>
        <translation>Le paiement supplémentaire économise :</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Échéancier</translation>
    </message>
    <message>
        <source>Chart of the balance and the interest and principal paid</source>
        <translation>Graphique du capital restant dû et des intérêts et du capital payés</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the selected months, or all, for a spreadsheet</source>
        <translation>Copier les mois sélectionnés, ou tous, pour un tableur</translation>
    </message>
    <message>
        <source>Save the schedule as a CSV file</source>
        <translation>Enregistrer l&apos;échéancier en fichier CSV</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>no extra payment</source>
        <translation>aucun paiement supplémentaire</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The schedule could not be saved to %1:
%2</source>
        <translation>L&apos;échéancier n&apos;a pas pu être enregistré dans %1 :
%2</translation>
    </message>
    <message>
        <source>Paid on top of every payment; the loan ends sooner.</source>
        <translation>Payé en plus de chaque échéance ; le prêt se termine plus tôt.</translation>
    </message>
    <message>
        <source>The date of the first payment.</source>
        <translation>La date de la première échéance.</translation>
    </message>
    <message>
        <source>Against monthly payments:</source>
        <translation>Par rapport aux mensualités :</translation>
    </message>
    <message>
        <source>One row a calendar year: what was paid in it and the balance at its end.</source>
        <translation>Une ligne par année civile : ce qui y a été payé et le capital restant dû à sa fin.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Preview the schedule as printed, with the sums of each year</source>
        <translation>Afficher l&apos;aperçu de l&apos;échéancier imprimé, avec les totaux de chaque année</translation>
    </message>
    <message>
        <source>the payments are monthly</source>
        <translation>les échéances sont mensuelles</translation>
    </message>
    <message>
        <source>%1 sooner</source>
        <translation>%1 plus tôt</translation>
    </message>
    <message>
        <source>%1 later</source>
        <translation>%1 plus tard</translation>
    </message>
    <message>
        <source>in the same month</source>
        <translation>le même mois</translation>
    </message>
    <message>
        <source>%1 less interest</source>
        <translation>%1 d&apos;intérêts en moins</translation>
    </message>
    <message>
        <source>%1 more interest</source>
        <translation>%1 d&apos;intérêts en plus</translation>
    </message>
    <message>
        <source>%1 %2: paid off %3, %4, %5</source>
        <translation>%1 %2 : remboursé %3, %4, %5</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Enregistrer en CS&amp;V...</translation>
    </message>
    <message>
        <source>The schedule could not be printed.</source>
        <translation>L&apos;échéancier n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>CSV in your conventions: &quot;%1&quot; for decimals, &quot;;&quot; between fields (*.csv)</source>
        <translation>CSV selon vos conventions : « %1 » pour les décimales, « ; » entre les champs (*.csv)</translation>
    </message>
    <message>
        <source>CSV with a point and commas, for scripts (*.csv);;All files (*)</source>
        <translation>CSV avec point décimal et virgules, pour les scripts (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Effective rate:</source>
        <translation>Taux effectif :</translation>
    </message>
    <message>
        <source>How often the interest is added to the balance.</source>
        <translation>La fréquence à laquelle les intérêts s&apos;ajoutent au capital restant dû.</translation>
    </message>
    <message>
        <source>Co&amp;mpounding:</source>
        <translation>Capita&amp;lisation :</translation>
    </message>
    <message>
        <source>E&amp;xtra on every payment:</source>
        <translation>Supplément à c&amp;haque échéance :</translation>
    </message>
    <message>
        <source>Events change:</source>
        <translation>Les événements changent :</translation>
    </message>
    <message>
        <source>Event %1: the payment of %2 does not cover the interest of %3.</source>
        <translation>Événement %1 : l’échéance de %2 ne couvre pas les intérêts de %3.</translation>
    </message>
    <message>
        <source>Event %1: with it the loan is never repaid.</source>
        <translation>Événement %1 : avec lui, le prêt n’est jamais remboursé.</translation>
    </message>
    <message>
        <source>no events</source>
        <translation>aucun événement</translation>
    </message>
    <message>
        <source>Put this loan and the other open ones side by side</source>
        <translation>Mettre ce prêt et les autres prêts ouverts côte à côte</translation>
    </message>
    <message>
        <source>Open Loan</source>
        <translation>Ouvrir un prêt</translation>
    </message>
    <message>
        <source>%1 could not be opened:
%2</source>
        <translation>%1 n’a pas pu être ouvert :
%2</translation>
    </message>
    <message>
        <source>The loan of %1 has no payment schedule: %2</source>
        <translation>Le prêt de %1 n’a pas d’échéancier : %2</translation>
    </message>
    <message>
        <source>Save &amp;Loan</source>
        <translation>&amp;Enregistrer le prêt</translation>
    </message>
    <message>
        <source>Keep this loan in its file, to open it again</source>
        <translation>Enregistrer ce prêt dans son fichier, pour le rouvrir</translation>
    </message>
    <message>
        <source>Save Loan &amp;As…</source>
        <translation>En&amp;registrer le prêt sous…</translation>
    </message>
    <message>
        <source>Keep this loan in a new file</source>
        <translation>Enregistrer ce prêt dans un nouveau fichier</translation>
    </message>
    <message>
        <source>%1 - Payment Schedule</source>
        <extracomment>%1 is the loan&apos;s name or its file&apos;s name.</extracomment>
        <translation>%1 - Échéancier</translation>
    </message>
    <message>
        <source>loan</source>
        <translation>pret</translation>
    </message>
    <message>
        <source>Save Loan As</source>
        <translation>Enregistrer le prêt sous</translation>
    </message>
    <message>
        <source>Tarnwick loans (*.tarnwick);;All files (*)</source>
        <translation>Prêts Tarnwick (*.tarnwick);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Loan</source>
        <translation>Enregistrer le prêt</translation>
    </message>
    <message>
        <source>%1 was changed by another program since this window opened or saved it.
Replace it with this window&apos;s loan?</source>
        <translation>%1 a été modifié par un autre programme depuis que cette fenêtre l’a ouvert ou enregistré.
Le remplacer par le prêt de cette fenêtre ?</translation>
    </message>
    <message>
        <source>The loan could not be saved to %1:
%2</source>
        <translation>Le prêt n’a pas pu être enregistré dans %1 :
%2</translation>
    </message>
    <message>
        <source>this loan</source>
        <translation>ce prêt</translation>
    </message>
    <message>
        <source>Payment Schedule</source>
        <translation>Échéancier</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Enregistrer les modifications de %1 avant de fermer ?</translation>
    </message>
    <message>
        <source>Payment fre&amp;quency:</source>
        <translation>Fré&amp;quence des échéances :</translation>
    </message>
    <message>
        <source>First pa&amp;yment:</source>
        <translation>&amp;Première échéance :</translation>
    </message>
    <message>
        <source>&amp;By year</source>
        <translation>Par &amp;année</translation>
    </message>
    <message>
        <source>Compa&amp;re Loans...</source>
        <translation>Comparer le&amp;s prêts...</translation>
    </message>
    <message>
        <source>none: paid monthly, the events leave no schedule</source>
        <translation>aucune : en mensualités, les événements ne donnent pas d&apos;échéancier</translation>
    </message>
</context>
<context>
    <name>tarnwick::ScheduleYearModel</name>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Échéances</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Capital restant dû</translation>
    </message>
</context>
<context>
    <name>tarnwick::SettingsTexts</name>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>It is a named pipe.</source>
        <translation>C&apos;est un tube nommé.</translation>
    </message>
    <message>
        <source>It is a device.</source>
        <translation>C&apos;est un périphérique.</translation>
    </message>
    <message>
        <source>It is a socket.</source>
        <translation>C&apos;est un socket.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>tarnwick::SplashWindow</name>
    <message>
        <source>Loan Spread Calculator</source>
        <translation>Calculateur de prêts</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>tarnwick::report::ReportTexts</name>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or the</source>
        <translation>REMARQUE :  Malgré le soin apporté à l&apos;exactitude de ces calculs, il n&apos;existe AUCUNE GARANTIE, expresse ou implicite, de l&apos;exactitude ou de</translation>
    </message>
    <message>
        <source>applicability of this information to your particular financial situation.  Please consult your own qualified advisor before making any financial decisions.</source>
        <translation>l&apos;applicabilité de ces informations à votre situation financière.  Veuillez consulter votre conseiller avant toute décision financière.</translation>
    </message>
    <message>
        <source>Preparing report %1</source>
        <translation>Préparation du rapport %1</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
    <message>
        <source>Set one up in the system&apos;s printer settings, or keep the chart with Save as PDF.</source>
        <translation>Installez-en une dans les paramètres d&apos;impression du système, ou conservez le tableau avec « Enregistrer en PDF ».</translation>
    </message>
    <message>
        <source>The printer could not start the print job.</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer la tâche d&apos;impression.</translation>
    </message>
    <message>
        <source>Check that it is switched on and connected, then print again.</source>
        <translation>Vérifiez qu&apos;elle est allumée et connectée, puis imprimez à nouveau.</translation>
    </message>
    <message>
        <source>Printing report %1</source>
        <translation>Impression du rapport %1</translation>
    </message>
    <message>
        <source>The printer failed while printing.</source>
        <translation>L&apos;imprimante a échoué pendant l&apos;impression.</translation>
    </message>
    <message>
        <source>Check the printer and its queue, then print again.</source>
        <translation>Vérifiez l&apos;imprimante et sa file d&apos;attente, puis imprimez à nouveau.</translation>
    </message>
</context>
<context>
    <name>tarnwick::update::DownloadProgressWindow</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Annuler le téléchargement</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation>%1 octets reçus sur %2.</translation>
    </message>
    <message>
        <source>%1 bytes received.</source>
        <translation>%1 octets reçus.</translation>
    </message>
</context>
<context>
    <name>tarnwick::update::ReadMeWindow</name>
    <message>
        <source>Read Me</source>
        <translation>Lisez-moi</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>tarnwick::update::UpdateCenterTexts</name>
    <message>
        <source>Current version is %1.<byte value="xd"/>Version %2 is available.</source>
        <translation>La version actuelle est %1.<byte value="xd"/>La version %2 est disponible.</translation>
    </message>
    <message>
        <source>Application (*.EXE)</source>
        <translation>Application (*.EXE)</translation>
    </message>
    <message>
        <source>Zipped File (*.ZIP)</source>
        <translation>Fichier compressé (*.ZIP)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Update As</source>
        <translation>Enregistrer la mise à jour sous</translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source><byte value="xd"/>Would you like to view the ReadMe file?</source>
        <translation><byte value="xd"/>Voulez-vous afficher le fichier Lisez-moi ?</translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation>Récupération du Lisez-moi...</translation>
    </message>
    <message>
        <source><byte value="xd"/>Download the update?</source>
        <translation><byte value="xd"/>Télécharger la mise à jour ?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Remplacer le fichier</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 existe déjà.<byte value="xd"/>Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/>Error unknown.</source>
        <translation>Une erreur s&apos;est produite pendant le téléchargement de la mise à jour.<byte value="xd"/>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation>Une erreur s&apos;est produite pendant le téléchargement de la mise à jour.<byte value="xd"/>Erreur : « %1. »</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Do you want to install the update now?<byte value="xd"/>This will close %1.</source>
        <translation>Voulez-vous installer la mise à jour maintenant ?<byte value="xd"/>Cela fermera %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Can not start program.</source>
        <translation>Impossible de lancer le programme.</translation>
    </message>
</context>
<context>
    <name>tarnwick::update::UpdateService</name>
    <message>
        <source>Connection aborted on request</source>
        <translation>Connexion interrompue à la demande</translation>
    </message>
    <message>
        <source>Another transfer is running.</source>
        <translation>Un autre transfert est en cours.</translation>
    </message>
    <message>
        <source>Not an http or https address: %1</source>
        <translation>Ce n&apos;est pas une adresse http ou https : %1</translation>
    </message>
    <message>
        <source>The server redirected more than %1 times.</source>
        <translation>Le serveur a redirigé plus de %1 fois.</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>Statut HTTP %1</translation>
    </message>
    <message>
        <source>The server sent nothing for %1 seconds.</source>
        <translation>Le serveur n&apos;a rien envoyé pendant %1 secondes.</translation>
    </message>
    <message>
        <source>The release date &quot;%1&quot; is not a date such as &quot;April 2, 1999&quot;.</source>
        <translation>La date de publication « %1 » n&apos;est pas une date comme « April 2, 1999 ».</translation>
    </message>
    <message>
        <source>The version page redirects in a loop through %1.</source>
        <translation>La page de version redirige en boucle par %1.</translation>
    </message>
    <message>
        <source>The version page redirects more than %1 times.</source>
        <translation>La page de version redirige plus de %1 fois.</translation>
    </message>
    <message>
        <source>The version page names no update file.</source>
        <translation>La page de version n&apos;indique aucun fichier de mise à jour.</translation>
    </message>
    <message>
        <source>The update could not be started: %1</source>
        <translation>La mise à jour n&apos;a pas pu être lancée : %1</translation>
    </message>
    <message>
        <source>No program opens %1.</source>
        <translation>Aucun programme n&apos;ouvre %1.</translation>
    </message>
    <message>
        <source>The page is larger than %1.</source>
        <translation>La page dépasse %1.</translation>
    </message>
    <message>
        <source>The server sent more than the %1 it announced; the download was stopped.</source>
        <translation>Le serveur a envoyé plus que les %1 annoncés ; le téléchargement a été arrêté.</translation>
    </message>
    <message>
        <source>The server sent more than %1 without saying how large the update is; the download was stopped.</source>
        <translation>Le serveur a envoyé plus de %1 sans indiquer la taille de la mise à jour ; le téléchargement a été arrêté.</translation>
    </message>
    <message>
        <source>The download was stopped: it would leave less than %1 free on the disk that holds %2.</source>
        <translation>Le téléchargement a été arrêté : il laisserait moins de %1 d&apos;espace libre sur le disque qui contient %2.</translation>
    </message>
    <message>
        <source>The server did not send the whole page within %1 seconds.</source>
        <translation>Le serveur n&apos;a pas envoyé la page entière en %1 secondes.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not http or https: %1</source>
        <translation>Le serveur a redirigé vers une adresse qui n&apos;est ni http ni https : %1</translation>
    </message>
    <message>
        <source>The server&apos;s reply did not finish within %1 seconds.</source>
        <translation>La réponse du serveur ne s&apos;est pas terminée en %1 secondes.</translation>
    </message>
</context>
<context>
    <name>tarnwick::update::UpdateTexts</name>
    <message>
        <source>The update has no signature.</source>
        <translation>La mise à jour n&apos;a pas de signature.</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not a minisign signature.</source>
        <translation>La signature de la mise à jour n&apos;est pas une signature minisign.</translation>
    </message>
    <message>
        <source>The update is signed with a key that is not the maker&apos;s.</source>
        <translation>La mise à jour est signée avec une clé qui n&apos;est pas celle de l&apos;éditeur.</translation>
    </message>
    <message>
        <source>The update does not match its signature.</source>
        <translation>La mise à jour ne correspond pas à sa signature.</translation>
    </message>
    <message>
        <source>The downloaded file cannot be read.</source>
        <translation>Le fichier téléchargé ne peut pas être lu.</translation>
    </message>
    <message>
        <source>No key to check the update&apos;s signature with.</source>
        <translation>Aucune clé pour vérifier la signature de la mise à jour.</translation>
    </message>
</context>
<context>
    <name>tarnwick::update::UpdateWindow</name>
    <message>
        <source>Pellandor Software Update Center</source>
        <translation>Centre de mise à jour de Pellandor Software</translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation>Application actuelle</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Nom de l&apos;application :</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Développeur :</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Votre version actuelle :</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Date de compilation actuelle :</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>État de la mise à jour :  inconnu</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>État inconnu</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Dernière version sur le serveur :</translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation> &amp;Télécharger la mise à jour</translation>
    </message>
    <message>
        <source> Retrieve Update ...</source>
        <translation> Télécharger la mise à jour ...</translation>
    </message>
    <message>
        <source>Retrieve Update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <source> &amp;Close Update Center</source>
        <translation> &amp;Fermer le centre de mise à jour</translation>
    </message>
    <message>
        <source>Close Update Center</source>
        <translation>Fermer le centre de mise à jour</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Informations de mise à jour</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
    <message>
        <source>Missing Home URL</source>
        <translation>Adresse d&apos;accueil manquante</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no home url was provided.</source>
        <translation>Impossible de récupérer les informations de version<byte value="xd"/>car aucune adresse d&apos;accueil n&apos;a été fournie.</translation>
    </message>
    <message>
        <source>Check the connection to the Internet, then open the update center again to try once more.</source>
        <translation>Vérifiez la connexion à Internet, puis rouvrez le centre de mise à jour pour réessayer.</translation>
    </message>
    <message>
        <source>Open the update center again later to try once more. If it keeps failing, check the VersionPage address in the [Internet] section of Tarnwk.ini.</source>
        <translation>Rouvrez plus tard le centre de mise à jour pour réessayer. Si l&apos;échec persiste, vérifiez l&apos;adresse VersionPage dans la section [Internet] de Tarnwk.ini.</translation>
    </message>
    <message>
        <source>Get Info failed due to:<byte value="xd"/>
</source>
        <translation>Échec de la récupération des informations :<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>tarnwick::update::WaitWindow</name>
    <message>
        <source>Please Wait</source>
        <translation>Veuillez patienter</translation>
    </message>
</context>
</TS>
