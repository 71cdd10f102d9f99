<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>tarnwick::AboutWindow</name>
    <message>
        <source>About Tarnwick, </source>
        <translation>Über Tarnwick, </translation>
    </message>
    <message>
        <source>Tarnwick, loan spread calculator</source>
        <translation>Tarnwick, Darlehensrechner</translation>
    </message>
    <message>
        <source>Pellandor Software creates award-winning financial calculators for consumers, professionals and corporations in the banking, real estate, mortgage and financial services industries.</source>
        <translation>Pellandor Software entwickelt preisgekrönte Finanzrechner für Privatleute, Fachleute und Unternehmen aus Bankwesen, Immobilien, Hypotheken und Finanzdienstleistungen.</translation>
    </message>
    <message>
        <source>Visit Pellandor&apos; website at:</source>
        <translation>Pellandor im Web:</translation>
    </message>
    <message>
        <source> Click to visit Pellandor Software&apos;s website ...</source>
        <translation> Klicken, um die Website von Pellandor Software zu besuchen ...</translation>
    </message>
    <message>
        <source>Visit Pellandor Software&apos;s website</source>
        <translation>Website von Pellandor Software besuchen</translation>
    </message>
    <message>
        <source> Close About ...</source>
        <translation> Info schließen ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close About</source>
        <translation>Info schließen</translation>
    </message>
    <message>
        <source>Loan Spread Calculator</source>
        <translation>Darlehensrechner</translation>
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
        <translation>%1 ist nicht das Modul von Tarnwick.</translation>
    </message>
    <message>
        <source>A part of Tarnwick, %1, could not be loaded. It was looked for in:
%2</source>
        <translation>Ein Teil von Tarnwick, %1, konnte nicht geladen werden. Gesucht wurde in:
%2</translation>
    </message>
</context>
<context>
    <name>tarnwick::CalcTexts</name>
    <message>
        <source>The number of months must be greater than 0.</source>
        <translation>Die Anzahl der Monate muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation>Mit den eingegebenen Werten lassen sich
<byte value="xd"/>keine gültigen Ergebnisse berechnen.
<byte value="xd"/>
<byte value="xd"/>Bitte versuchen Sie es mit sinnvollen Werten erneut.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>PMT (P &amp;&amp; I)</source>
        <translation>Monatsrate</translation>
    </message>
    <message>
        <source> Loan / Rate</source>
        <translation> Betrag / Zins</translation>
    </message>
    <message>
        <source>Payment Amounts</source>
        <translation>Monatsraten</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tabelle der Monatsraten</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Beträge</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <translation> Rate / Zins</translation>
    </message>
    <message>
        <source>Loan Amounts</source>
        <translation>Darlehensbeträge</translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation>Tabelle der Darlehensbeträge</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Zinssätze</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <translation> Betrag / Rate</translation>
    </message>
    <message>
        <source>Interest Rates</source>
        <translation>Zinssätze</translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation>Tabelle der Zinssätze</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Term in Months</source>
        <translation>Laufzeiten in Monaten</translation>
    </message>
    <message>
        <source>Chart of Terms in Months</source>
        <translation>Tabelle der Laufzeiten in Monaten</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zins</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By</source>
        <translation>Schrittweite der Beträge</translation>
    </message>
    <message>
        <source>Increment Interest Rates By</source>
        <translation>Schrittweite der Zinssätze</translation>
    </message>
    <message>
        <source>Increment Payments By</source>
        <translation>Schrittweite der Raten</translation>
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
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Semi-monthly</source>
        <translation>Halbmonatlich</translation>
    </message>
    <message>
        <source>Biweekly</source>
        <translation>Zweiwöchentlich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Accelerated biweekly</source>
        <translation>Beschleunigt zweiwöchentlich</translation>
    </message>
    <message>
        <source>Accelerated weekly</source>
        <translation>Beschleunigt wöchentlich</translation>
    </message>
    <message>
        <source>The payment would not repay the loan in 1000 years.</source>
        <translation>Die Rate würde das Darlehen in 1000 Jahren nicht tilgen.</translation>
    </message>
    <message>
        <source>The loan amount must be at least half a cent.</source>
        <translation>Der Darlehensbetrag muss mindestens einen halben Cent betragen.</translation>
    </message>
    <message>
        <source>The interest of one period would be above 10,000,000,000,000,000.</source>
        <translation>Die Zinsen einer Periode lägen über 10.000.000.000.000.000.</translation>
    </message>
    <message>
        <source>The payment of one period would be above 10,000,000,000,000,000.</source>
        <translation>Die Rate einer Periode läge über 10.000.000.000.000.000.</translation>
    </message>
    <message>
        <source>The loan amount must be above 0 and at most 10,000,000,000,000.</source>
        <translation>Der Darlehensbetrag muss über 0 und höchstens 10.000.000.000.000 sein.</translation>
    </message>
    <message>
        <source>The interest rate must be from 0 to 1,000,000 percent.</source>
        <translation>Der Zinssatz muss zwischen 0 und 1.000.000 Prozent liegen.</translation>
    </message>
    <message>
        <source>The term must be a whole number of months from 1 to 12000.</source>
        <translation>Die Laufzeit muss eine ganze Zahl von Monaten von 1 bis 12000 sein.</translation>
    </message>
    <message>
        <source>The extra payment must be 0 or more.</source>
        <translation>Die Sonderzahlung muss 0 oder mehr betragen.</translation>
    </message>
    <message>
        <source>The monthly payment must be above 0.</source>
        <translation>Die Monatsrate muss über 0 liegen.</translation>
    </message>
    <message>
        <source>The first payment must be a date from 0001-01-01 to 9999-12-31.</source>
        <translation>Die erste Rate muss ein Datum vom 0001-01-01 bis 9999-12-31 sein.</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahre</translation>
    </message>
    <message>
        <source>1 payment</source>
        <translation>1 Zahlung</translation>
    </message>
    <message>
        <source>%1 payments</source>
        <translation>%1 Zahlungen</translation>
    </message>
    <message>
        <source>Loan amount:</source>
        <translation>Darlehensbetrag:</translation>
    </message>
    <message>
        <source>Annual rate:</source>
        <translation>Jahreszins:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Laufzeit:</translation>
    </message>
    <message>
        <source>Payment frequency:</source>
        <translation>Zahlungsrhythmus:</translation>
    </message>
    <message>
        <source>Monthly payment:</source>
        <translation>Monatsrate:</translation>
    </message>
    <message>
        <source>Extra payment:</source>
        <translation>Sonderzahlung:</translation>
    </message>
    <message>
        <source>First payment:</source>
        <translation>Erste Rate:</translation>
    </message>
    <message>
        <source>Paid off:</source>
        <translation>Abbezahlt:</translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation>Zahlungen:</translation>
    </message>
    <message>
        <source>Total interest:</source>
        <translation>Zinsen insgesamt:</translation>
    </message>
    <message>
        <source>Regular payment:</source>
        <translation>Regelmäßige Rate:</translation>
    </message>
    <message>
        <source>%1 sooner, %2 less interest</source>
        <translation>%1 früher, %2 weniger Zinsen</translation>
    </message>
    <message>
        <source>The extra payment saves %1.</source>
        <translation>Die Sonderzahlung spart %1.</translation>
    </message>
    <message>
        <source>The payments would run past 9999-12-31; the first payment must be earlier.</source>
        <translation>Die Zahlungen würden über den 9999-12-31 hinaus laufen; die erste Rate muss früher liegen.</translation>
    </message>
    <message>
        <source>With each payment</source>
        <translation>Mit jeder Zahlung</translation>
    </message>
    <message>
        <source>Semi-annually</source>
        <translation>Halbjährlich</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Stetig</translation>
    </message>
    <message>
        <source>Compounding:</source>
        <translation>Zinsverrechnung:</translation>
    </message>
    <message>
        <source>Effective rate:</source>
        <translation>Effektivzins:</translation>
    </message>
    <message>
        <source>APR:</source>
        <translation>Effektiver Jahreszins:</translation>
    </message>
    <message>
        <source>Amount financed:</source>
        <translation>Nettodarlehensbetrag:</translation>
    </message>
    <message>
        <source>Finance charge:</source>
        <translation>Kreditkosten:</translation>
    </message>
    <message>
        <source>The points must be from 0 to 100.</source>
        <translation>Das Disagio muss zwischen 0 und 100 Prozent liegen.</translation>
    </message>
    <message>
        <source>The fees must be from 0 to 10,000,000,000,000.</source>
        <translation>Die Gebühren müssen zwischen 0 und 10.000.000.000.000 liegen.</translation>
    </message>
    <message>
        <source>The financed fees must be from 0 to 10,000,000,000,000.</source>
        <translation>Die mitfinanzierten Gebühren müssen zwischen 0 und 10.000.000.000.000 liegen.</translation>
    </message>
    <message>
        <source>The loan with its financed fees must be at most 10,000,000,000,000.</source>
        <translation>Das Darlehen mit den mitfinanzierten Gebühren darf höchstens 10.000.000.000.000 betragen.</translation>
    </message>
    <message>
        <source>An advance date needs the date of the first payment.</source>
        <translation>Ein Auszahlungstag setzt das Datum der ersten Rate voraus.</translation>
    </message>
    <message>
        <source>The advance date must be a date before the first payment.</source>
        <translation>Der Auszahlungstag muss vor der ersten Rate liegen.</translation>
    </message>
    <message>
        <source>The points and fees take the whole loan, so nothing is financed.</source>
        <translation>Disagio und Gebühren zehren das ganze Darlehen auf, es wird also nichts ausgezahlt.</translation>
    </message>
    <message>
        <source>The payments add up to less than the amount financed.</source>
        <translation>Die Raten ergeben zusammen weniger als den Nettodarlehensbetrag.</translation>
    </message>
    <message>
        <source>No rate repays the amount financed by these payments.</source>
        <translation>Bei keinem Zinssatz tilgen diese Raten den Nettodarlehensbetrag.</translation>
    </message>
    <message>
        <source>no APR: %1</source>
        <translation>kein effektiver Jahreszins: %1</translation>
    </message>
    <message>
        <source>Lump sum</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Extra from here</source>
        <translation>Zusatzrate ab hier</translation>
    </message>
    <message>
        <source>Payment becomes</source>
        <translation>Neue Rate</translation>
    </message>
    <message>
        <source>Rate becomes</source>
        <translation>Neuer Zinssatz</translation>
    </message>
    <message>
        <source>Interest only</source>
        <translation>Nur Zinsen</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>Schlussrate</translation>
    </message>
    <message>
        <source>payment %1</source>
        <translation>Zahlung %1</translation>
    </message>
    <message>
        <source>Lump sum of %1 at %2</source>
        <translation>Sondertilgung von %1 bei %2</translation>
    </message>
    <message>
        <source>%1 more on every payment from %2 to %3</source>
        <translation>%1 mehr je Zahlung von %2 bis %3</translation>
    </message>
    <message>
        <source>%1 more on every payment from %2 on</source>
        <translation>%1 mehr je Zahlung ab %2</translation>
    </message>
    <message>
        <source>The payment becomes %1 at %2</source>
        <translation>Die Rate beträgt ab %2 %1</translation>
    </message>
    <message>
        <source>The rate becomes %1 at %2, the payment kept</source>
        <translation>Der Zinssatz beträgt ab %2 %1, die Rate bleibt</translation>
    </message>
    <message>
        <source>The rate becomes %1 at %2, the payments worked out again</source>
        <translation>Der Zinssatz beträgt ab %2 %1, die Raten werden neu berechnet</translation>
    </message>
    <message>
        <source>Interest only for %1 from %2</source>
        <translation>Nur Zinsen für %1 ab %2</translation>
    </message>
    <message>
        <source>Balloon: the whole balance paid at %1</source>
        <translation>Schlussrate: die ganze Restschuld bei %1 bezahlt</translation>
    </message>
    <message>
        <source>%1 sooner</source>
        <translation>%1 früher</translation>
    </message>
    <message>
        <source>%1 later</source>
        <translation>%1 später</translation>
    </message>
    <message>
        <source>as many payments</source>
        <translation>gleich viele Zahlungen</translation>
    </message>
    <message>
        <source>%1 less interest</source>
        <translation>%1 weniger Zinsen</translation>
    </message>
    <message>
        <source>%1 more interest</source>
        <translation>%1 mehr Zinsen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, paid off %3</source>
        <translation>%1, %2, getilgt %3</translation>
    </message>
    <message>
        <source>The events change the loan: %1.</source>
        <translation>Die Ereignisse ändern das Darlehen: %1.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Annual rate</source>
        <translation>Jahreszins</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Zinsverrechnung</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Jahreszins mit Kosten (APR)</translation>
    </message>
    <message>
        <source>Effective rate</source>
        <translation>Effektivzins</translation>
    </message>
    <message>
        <source>Points and fees</source>
        <translation>Disagio und Gebühren</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Summe der Zahlungen</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Summe der Zinsen</translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation>Abbezahlt</translation>
    </message>
    <message>
        <source>Interest after 1 year</source>
        <translation>Zinsen nach 1 Jahr</translation>
    </message>
    <message>
        <source>Interest after 5 years</source>
        <translation>Zinsen nach 5 Jahren</translation>
    </message>
    <message>
        <source>Interest after 10 years</source>
        <translation>Zinsen nach 10 Jahren</translation>
    </message>
    <message>
        <source>Balance after 1 year</source>
        <translation>Restschuld nach 1 Jahr</translation>
    </message>
    <message>
        <source>Balance after 5 years</source>
        <translation>Restschuld nach 5 Jahren</translation>
    </message>
    <message>
        <source>Balance after 10 years</source>
        <translation>Restschuld nach 10 Jahren</translation>
    </message>
    <message>
        <source>Break-even with the first</source>
        <translation>Ausgleichspunkt gegenüber dem ersten</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>payment %1 (%2)</source>
        <translation>Zahlung %1 (%2)</translation>
    </message>
    <message>
        <source>%1 (best)</source>
        <translation>%1 (am besten)</translation>
    </message>
    <message>
        <source>compared against</source>
        <translation>Vergleichsbasis</translation>
    </message>
    <message>
        <source>payment %1</source>
        <comment>event place</comment>
        <extracomment>Where an event acts, after &quot;at&quot;, &quot;from&quot; or &quot;to&quot; in its description.</extracomment>
        <translation>Zahlung %1</translation>
    </message>
    <message>
        <source>the first payment on or after %1</source>
        <comment>event place</comment>
        <extracomment>Where an event on a date acts (%1, the date), after &quot;at&quot;, &quot;from&quot; or &quot;to&quot; in its description.</extracomment>
        <translation>der ersten Zahlung ab dem %1</translation>
    </message>
</context>
<context>
    <name>tarnwick::CompareWindow</name>
    <message>
        <source>Compare Loans</source>
        <translation>Darlehen vergleichen</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>The first loan checked is the one the others are compared against; up to %1 at once.</source>
        <translation>Das erste angekreuzte Darlehen ist die Vergleichsbasis der anderen; bis zu %1 auf einmal.</translation>
    </message>
    <message>
        <source>Loans compared</source>
        <translation>Verglichene Darlehen</translation>
    </message>
    <message>
        <source>&amp;Add File...</source>
        <translation>Datei &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Add the loan of a loan file to the comparison</source>
        <translation>Das Darlehen einer Darlehensdatei in den Vergleich aufnehmen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the comparison for a spreadsheet</source>
        <translation>Den Vergleich für eine Tabellenkalkulation kopieren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Preview the comparison as printed, one column a loan</source>
        <translation>Den Vergleich in der Druckvorschau zeigen, eine Spalte je Darlehen</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>An open schedule window</source>
        <translation>Ein geöffnetes Zahlungsplanfenster</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The loan file %1 cannot be read: %2</source>
        <translation>Die Darlehensdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The loan of %1 has no payment schedule: %2</source>
        <translation>Das Darlehen in %1 hat keinen Zahlungsplan: %2</translation>
    </message>
    <message>
        <source>Add Loan Files</source>
        <translation>Darlehensdateien hinzufügen</translation>
    </message>
    <message>
        <source>Loan files (*.tarnwick);;All files (*)</source>
        <translation>Darlehensdateien (*.tarnwick);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The comparison could not be printed.</source>
        <translation>Der Vergleich konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>tarnwick::CompoundingChoice</name>
    <message>
        <source>Co&amp;mpounding:</source>
        <translation>&amp;Zinsverrechnung:</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Zinsverrechnung</translation>
    </message>
    <message>
        <source> Choose how often the interest is added to the balance</source>
        <translation> Wählen Sie, wie oft die Zinsen der Restschuld zugeschlagen werden</translation>
    </message>
</context>
<context>
    <name>tarnwick::DisclaimerWindow</name>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations,</source>
        <translation>HINWEIS:  Obwohl wir uns um genaue Berechnungen bemüht haben,</translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation>gibt es  KEINE GEWÄHR,  weder ausdrücklich noch stillschweigend, für die Richtigkeit oder die Anwendbarkeit dieser Angaben auf Ihre persönliche finanzielle Frage.</translation>
    </message>
    <message>
        <source>Please consult your own financial advisor before making any financial decision.</source>
        <translation>Bitte fragen Sie Ihren Finanzberater, bevor Sie eine finanzielle Entscheidung treffen.</translation>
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
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Event %1: &quot;%2&quot; is neither a payment number from 1 to %3 nor a date.</source>
        <translation>Ereignis %1: „%2“ ist weder eine Zahlungsnummer von 1 bis %3 noch ein Datum.</translation>
    </message>
    <message>
        <source>Event %1: enter the payment number or the date of the event.</source>
        <translation>Ereignis %1: Geben Sie die Zahlungsnummer oder das Datum des Ereignisses ein.</translation>
    </message>
    <message>
        <source>Event %1: &quot;%2&quot; is not an amount.</source>
        <translation>Ereignis %1: „%2“ ist kein Betrag.</translation>
    </message>
    <message>
        <source>Event %1: enter the amount.</source>
        <translation>Ereignis %1: Geben Sie den Betrag ein.</translation>
    </message>
    <message>
        <source>Event %1: the extra amount must be from 0 to %2.</source>
        <translation>Ereignis %1: Die Zusatzrate muss zwischen 0 und %2 liegen.</translation>
    </message>
    <message>
        <source>Event %1: the amount must be above 0 and at most %2.</source>
        <translation>Ereignis %1: Der Betrag muss über 0 und höchstens %2 sein.</translation>
    </message>
    <message>
        <source>Event %1: &quot;%2&quot; is neither a payment number nor a date.</source>
        <translation>Ereignis %1: „%2“ ist weder eine Zahlungsnummer noch ein Datum.</translation>
    </message>
    <message>
        <source>Event %1: the extra ends before it starts.</source>
        <translation>Ereignis %1: Die Zusatzrate endet, bevor sie beginnt.</translation>
    </message>
    <message>
        <source>Event %1: &quot;%2&quot; is not a rate.</source>
        <translation>Ereignis %1: „%2“ ist kein Zinssatz.</translation>
    </message>
    <message>
        <source>Event %1: enter the new annual rate.</source>
        <translation>Ereignis %1: Geben Sie den neuen Jahreszinssatz ein.</translation>
    </message>
    <message>
        <source>Event %1: the rate must be from 0 to %2%.</source>
        <translation>Ereignis %1: Der Zinssatz muss zwischen 0 und %2% liegen.</translation>
    </message>
    <message>
        <source>Event %1: &quot;%2&quot; is not a number of payments.</source>
        <translation>Ereignis %1: „%2“ ist keine Anzahl von Zahlungen.</translation>
    </message>
    <message>
        <source>Event %1: enter how many payments pay interest only.</source>
        <translation>Ereignis %1: Geben Sie ein, wie viele Zahlungen nur Zinsen zahlen.</translation>
    </message>
    <message>
        <source>Event %1: the number of payments must be from 1 to %2.</source>
        <translation>Ereignis %1: Die Anzahl der Zahlungen muss zwischen 1 und %2 liegen.</translation>
    </message>
    <message>
        <source>Add Event</source>
        <translation>Ereignis hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Event %1</source>
        <translation>Ereignis %1</translation>
    </message>
    <message>
        <source>Event %1: not applied, see the line under the table</source>
        <translation>Ereignis %1: nicht angewandt, siehe die Zeile unter der Tabelle</translation>
    </message>
    <message>
        <source>Event %1: at payment %2</source>
        <translation>Ereignis %1: bei Zahlung %2</translation>
    </message>
    <message>
        <source>Event %1: payments %2 to %3</source>
        <translation>Ereignis %1: Zahlungen %2 bis %3</translation>
    </message>
    <message>
        <source>Event %1: not reached, the loan is repaid before it</source>
        <translation>Ereignis %1: nicht erreicht, das Darlehen ist vorher getilgt</translation>
    </message>
    <message>
        <source>keep</source>
        <translation>beibehalten</translation>
    </message>
    <message>
        <source>recast</source>
        <translation>neu berechnen</translation>
    </message>
    <message>
        <source>to the end</source>
        <translation>bis zum Ende</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>At payment or date</source>
        <translation>Bei Zahlung oder Datum</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Keep payment</source>
        <translation>Rate beibehalten</translation>
    </message>
    <message>
        <source>The event&apos;s number and whether it applied</source>
        <translation>Die Nummer des Ereignisses und ob es angewandt wurde</translation>
    </message>
    <message>
        <source>A payment number, or a date: the first payment on or after it</source>
        <translation>Eine Zahlungsnummer oder ein Datum: die erste Zahlung an oder nach ihm</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Was geschieht</translation>
    </message>
    <message>
        <source>The amount, the new annual rate or the number of payments</source>
        <translation>Der Betrag, der neue Jahreszinssatz oder die Anzahl der Zahlungen</translation>
    </message>
    <message>
        <source>The last payment with the extra amount; empty: to the end</source>
        <translation>Die letzte Zahlung mit der Zusatzrate; leer: bis zum Ende</translation>
    </message>
    <message>
        <source>A new rate keeps the payment, so that the term changes</source>
        <translation>Ein neuer Zinssatz behält die Rate bei, sodass sich die Laufzeit ändert</translation>
    </message>
</context>
<context>
    <name>tarnwick::EventsPanel</name>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Even&amp;ts:</source>
        <translation>Ereig&amp;nisse:</translation>
    </message>
    <message>
        <source>Add an event after the current one</source>
        <translation>Ein Ereignis nach dem aktuellen hinzufügen</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Remove the selected events</source>
        <translation>Die ausgewählten Ereignisse entfernen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Shorten: keep the payment</source>
        <translation>Verkürzen: Rate beibehalten</translation>
    </message>
    <message>
        <source>Recast: keep the end date</source>
        <translation>Neu berechnen: Enddatum beibehalten</translation>
    </message>
    <message>
        <source>After a lump sum, the loan ends sooner, or the payments after it are worked out again for the same end.</source>
        <translation>Nach einer Sondertilgung endet das Darlehen früher, oder die Raten danach werden für dasselbe Ende neu berechnet.</translation>
    </message>
    <message>
        <source>After a lump sum</source>
        <translation>Nach einer Sondertilgung</translation>
    </message>
    <message>
        <source>No error in the events</source>
        <translation>Kein Fehler in den Ereignissen</translation>
    </message>
    <message>
        <source>After a lump s&amp;um:</source>
        <translation>Nach einer Sonderti&amp;lgung:</translation>
    </message>
    <message>
        <source>Add &amp;Event</source>
        <translation>Ereignis &amp;hinzufügen</translation>
    </message>
</context>
<context>
    <name>tarnwick::FeesGroup</name>
    <message>
        <source>Fees</source>
        <translation>Gebühren</translation>
    </message>
    <message>
        <source>Points and fees of the loan, and the day it is paid out: what its APR is worked out from.</source>
        <translation>Disagio und Gebühren des Darlehens und der Tag seiner Auszahlung: daraus ergibt sich sein effektiver Jahreszins.</translation>
    </message>
    <message>
        <source>Paid at closing, in percent of the loan: 1 point is 1 %.</source>
        <translation>Bei Auszahlung einbehalten, in Prozent des Darlehens.</translation>
    </message>
    <message>
        <source>Paid at closing, out of the loan.</source>
        <translation>Bei Auszahlung vom Darlehen einbehalten.</translation>
    </message>
    <message>
        <source>Added to the loan: repaid with it, with interest.</source>
        <translation>Zum Darlehen geschlagen: mit ihm samt Zinsen zurückgezahlt.</translation>
    </message>
    <message>
        <source>The day the loan is paid out; by default one payment period before the first payment.</source>
        <translation>Der Tag, an dem das Darlehen ausgezahlt wird; ohne Angabe eine Zahlungsperiode vor der ersten Rate.</translation>
    </message>
    <message>
        <source>Poi&amp;nts:</source>
        <translation>Dis&amp;agio (%):</translation>
    </message>
    <message>
        <source>F&amp;inanced fees:</source>
        <translation>&amp;Mitfinanzierte Gebühren:</translation>
    </message>
    <message>
        <source>Advance &amp;date:</source>
        <translation>Auszahlungs&amp;tag:</translation>
    </message>
    <message>
        <source>Fees at closin&amp;g:</source>
        <translation>Ge&amp;bühren bei Auszahlung:</translation>
    </message>
    <message>
        <source>&amp;Fees…</source>
        <translation>&amp;Gebühren…</translation>
    </message>
</context>
<context>
    <name>tarnwick::HelpClient</name>
    <message>
        <source>It holds no Tarnwick topics.</source>
        <translation>Sie enthält keine Themen von Tarnwick.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Tarnwick&apos;s help file %1 was not found. It was looked for in:
%2
Install Tarnwick again to restore its help.</source>
        <translation>Die Hilfedatei %1 von Tarnwick wurde nicht gefunden. Gesucht wurde in:
%2
Installieren Sie Tarnwick erneut, um die Hilfe wiederherzustellen.</translation>
    </message>
    <message>
        <source>Tarnwick&apos;s help file %1 could not be opened. %2 Install Tarnwick again to restore its help.</source>
        <translation>Die Hilfedatei %1 von Tarnwick konnte nicht geöffnet werden. %2 Installieren Sie Tarnwick erneut, um die Hilfe wiederherzustellen.</translation>
    </message>
    <message>
        <source>Tarnwick&apos;s help topics %1 were not found beside the help file %2. Install Tarnwick again to restore its help.</source>
        <translation>Die Hilfethemen %1 von Tarnwick wurden neben der Hilfedatei %2 nicht gefunden. Installieren Sie Tarnwick erneut, um die Hilfe wiederherzustellen.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language code of this translation&apos;s help topics</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>tarnwick::HelpWindow</name>
    <message>
        <source>Tarnwick Help</source>
        <translation>Tarnwick-Hilfe</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Find a topic</source>
        <translation>Thema suchen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;Look for:</source>
        <translation>Stich&amp;wort:</translation>
    </message>
    <message>
        <source>Look for keyword</source>
        <translation>Nach Stichwort suchen</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Search for words</source>
        <translation>Nach Wörtern suchen</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Go back to the topic you read before</source>
        <translation>Zurück zum zuvor gelesenen Thema</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Vo&amp;rwärts</translation>
    </message>
    <message>
        <source>Go forward again</source>
        <translation>Wieder vorwärts gehen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Make the text larger</source>
        <translation>Den Text vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Make the text smaller</source>
        <translation>Den Text verkleinern</translation>
    </message>
    <message>
        <source>&amp;Normal Size</source>
        <translation>&amp;Normalgröße</translation>
    </message>
    <message>
        <source>Show the text at its normal size</source>
        <translation>Den Text in normaler Größe zeigen</translation>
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
        <translation>Darlehenswerte:</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Berechnen:</translation>
    </message>
    <message>
        <source> Enter the amount of the loan</source>
        <translation> Geben Sie den Darlehensbetrag ein</translation>
    </message>
    <message>
        <source>Enter the term of the loan in months</source>
        <translation>Geben Sie die Laufzeit des Darlehens in Monaten ein</translation>
    </message>
    <message>
        <source> Enter the interest rate</source>
        <translation> Geben Sie den Zinssatz ein</translation>
    </message>
    <message>
        <source> Enter the monthly payment amount</source>
        <translation> Geben Sie die monatliche Rate ein</translation>
    </message>
    <message>
        <source> Click the radio button of the variable to be calculated and displayed in the grid.</source>
        <translation> Wählen Sie die Größe, die berechnet und in der Tabelle gezeigt werden soll.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source> Click the radio button of the loan amount increment to use for calculations</source>
        <translation> Wählen Sie die Schrittweite der Darlehensbeträge für die Berechnung</translation>
    </message>
    <message>
        <source> Click the radio button of the payment increment to use for calculations</source>
        <translation> Wählen Sie die Schrittweite der Raten für die Berechnung</translation>
    </message>
    <message>
        <source> Click the radio button of the interest rate increment to use for calculations</source>
        <translation> Wählen Sie die Schrittweite der Zinssätze für die Berechnung</translation>
    </message>
</context>
<context>
    <name>tarnwick::LoanFileTexts</name>
    <message>
        <source>&quot;%1&quot; must be %2.</source>
        <extracomment>%1 is a key of the loan file such as &quot;rate&quot;, %2 what its value must be.</extracomment>
        <translation>„%1“ muss %2 sein.</translation>
    </message>
    <message>
        <source>a decimal string above 0 and at most 10000000000000, such as &quot;100000.00&quot;</source>
        <translation>eine Dezimalzahl als Text über 0 und höchstens 10000000000000, etwa „100000.00“,</translation>
    </message>
    <message>
        <source>a decimal string from 0 to 1000000, such as &quot;8.75&quot;</source>
        <translation>eine Dezimalzahl als Text von 0 bis 1000000, etwa „8.75“,</translation>
    </message>
    <message>
        <source>a decimal string of 0 or more, such as &quot;0.00&quot;</source>
        <translation>eine Dezimalzahl als Text von 0 oder mehr, etwa „0.00“,</translation>
    </message>
    <message>
        <source>a decimal string from 0 to 100, such as &quot;1.5&quot;</source>
        <translation>eine Dezimalzahl als Text von 0 bis 100, etwa „1.5“,</translation>
    </message>
    <message>
        <source>a text or null</source>
        <translation>ein Text oder null</translation>
    </message>
    <message>
        <source>null or a decimal string above 0, such as &quot;786.70&quot;</source>
        <translation>null oder eine Dezimalzahl als Text über 0, etwa „786.70“,</translation>
    </message>
    <message>
        <source>a whole number of months from 1 to 12000, such as 360</source>
        <translation>eine ganze Zahl von Monaten von 1 bis 12000, etwa 360,</translation>
    </message>
    <message>
        <source>one of %1</source>
        <extracomment>%1 lists the names a key of the loan file may have.</extracomment>
        <translation>eines von %1</translation>
    </message>
    <message>
        <source>null or a date YYYY-MM-DD, such as &quot;2027-02-01&quot;</source>
        <translation>null oder ein Datum JJJJ-MM-TT, etwa „2027-02-01“,</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <extracomment>%1 is the place of an event in the loan file (&quot;events[2]&quot;), %2 what is wrong with it.</extracomment>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>The file is larger than 1 MiB, the most a loan file may be.</source>
        <translation>Die Datei ist größer als 1 MiB, die größte erlaubte Größe einer Darlehensdatei.</translation>
    </message>
    <message>
        <source>Line %1, column %2: %3</source>
        <extracomment>%1 and %2 are a line and column of the file, %3 what is wrong there.</extracomment>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>This is no Tarnwick loan file: it has no &quot;format&quot;: &quot;tarnwick-loan&quot;.</source>
        <translation>Dies ist keine Tarnwick-Darlehensdatei: Ihr fehlt &quot;format&quot;: &quot;tarnwick-loan&quot;.</translation>
    </message>
    <message>
        <source>a whole number from 1, such as 1</source>
        <translation>eine ganze Zahl ab 1, etwa 1,</translation>
    </message>
    <message>
        <source>The file was made by a newer version of Tarnwick (loan file version %1; this version reads version %2).</source>
        <extracomment>%1 is the file&apos;s format version, %2 the one this program reads.</extracomment>
        <translation>Die Datei wurde mit einer neueren Version von Tarnwick erstellt (Darlehensdatei-Version %1; diese Version liest Version %2).</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>This is no file but a folder or a device.</source>
        <translation>Dies ist keine Datei, sondern ein Ordner oder ein Gerät.</translation>
    </message>
    <message>
        <source>a list of event texts, such as [&quot;12:lump:10000&quot;]</source>
        <translation>eine Liste von Ereignisangaben, etwa [&quot;12:lump:10000&quot;],</translation>
    </message>
    <message>
        <source>an event text, such as &quot;12:lump:10000&quot;</source>
        <translation>eine Ereignisangabe, etwa „12:lump:10000“,</translation>
    </message>
</context>
<context>
    <name>tarnwick::MainWindow</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source> Print ...</source>
        <translation> Drucken ...</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>Drucker ein&amp;richten...</translation>
    </message>
    <message>
        <source> Printer Setup ...</source>
        <translation> Drucker einrichten ...</translation>
    </message>
    <message>
        <source>&amp;Disclaimer...</source>
        <translation>&amp;Haftungsausschluss...</translation>
    </message>
    <message>
        <source> Disclaimer ...</source>
        <translation> Haftungsausschluss ...</translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation>Nach &amp;Aktualisierungen suchen ...</translation>
    </message>
    <message>
        <source> Check for Updates ...</source>
        <translation> Nach Aktualisierungen suchen ...</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source> Help ...</source>
        <translation> Hilfe ...</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>Hilfe &amp;durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Hilfe &amp;verwenden</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über Tarnwick...</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>&amp;Tarnwick Page</source>
        <translation>&amp;Tarnwick-Seite</translation>
    </message>
    <message>
        <source>Pellandor&apos; Freeware Page</source>
        <translation>Pellandors Freeware-Seite</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>&amp;Vorschlagsbox</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Vorschläge senden</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>&amp;Technischen Support kontaktieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Pellandor on the Web</source>
        <translation>&amp;Pellandor im Web</translation>
    </message>
    <message>
        <source>Contact Pellandor by &amp;Email</source>
        <translation>Pellandor per &amp;E-Mail kontaktieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Technischen Support per &amp;E-Mail kontaktieren</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Payment &amp;Schedule...</source>
        <translation>&amp;Zahlungsplan...</translation>
    </message>
    <message>
        <source> Payment schedule of the cell</source>
        <translation> Zahlungsplan der Zelle</translation>
    </message>
    <message>
        <source>&amp;Copy Spread</source>
        <translation>Tabelle &amp;kopieren</translation>
    </message>
    <message>
        <source> Copy the spread for a spreadsheet</source>
        <translation> Die Tabelle für eine Tabellenkalkulation kopieren</translation>
    </message>
    <message>
        <source>&amp;Export Spread...</source>
        <translation>Tabelle &amp;exportieren...</translation>
    </message>
    <message>
        <source> Save the spread as CSV</source>
        <translation> Die Tabelle als CSV speichern</translation>
    </message>
    <message>
        <source>Enter or a double-click shows the payment schedule of a cell; Ctrl+C copies the spread</source>
        <translation>Eingabetaste oder Doppelklick zeigen den Zahlungsplan einer Zelle; Strg+C kopiert die Tabelle</translation>
    </message>
    <message>
        <source>Export Spread</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>The spread could not be saved to %1:
%2</source>
        <translation>Die Tabelle konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source> Welcome to Pellandor Software&apos;s Tarnwick!</source>
        <translation> Willkommen bei Tarnwick von Pellandor Software!</translation>
    </message>
    <message>
        <source> Grid is displaying %1</source>
        <translation> Die Tabelle zeigt %1</translation>
    </message>
    <message>
        <source>The last values were not saved: %1 could not be written. %2</source>
        <translation>Die letzten Werte wurden nicht gespeichert: %1 konnte nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>CSV of numbers, for spreadsheets (*.csv)</source>
        <translation>CSV mit Zahlen, für Tabellenkalkulationen (*.csv)</translation>
    </message>
    <message>
        <source>CSV of the texts as shown (*.csv)</source>
        <translation>CSV mit den Texten wie angezeigt (*.csv)</translation>
    </message>
    <message>
        <source>CSV of numbers in your conventions: &quot;%1&quot; for decimals, &quot;;&quot; between fields (*.csv)</source>
        <translation>CSV mit Zahlen nach Ihren Einstellungen: „%1“ als Dezimaltrennzeichen, „;“ zwischen den Feldern (*.csv)</translation>
    </message>
    <message>
        <source>CSV of numbers with a point, for scripts (*.csv)</source>
        <translation>CSV mit Zahlen mit Dezimalpunkt, für Skripte (*.csv)</translation>
    </message>
    <message>
        <source>Compare Loa&amp;ns...</source>
        <translation>Darlehen &amp;vergleichen...</translation>
    </message>
    <message>
        <source> Put the loans of the open schedule windows side by side</source>
        <translation> Die Darlehen der geöffneten Zahlungsplanfenster nebeneinanderstellen</translation>
    </message>
    <message>
        <source>&amp;Open Loan…</source>
        <translation>Darlehen ö&amp;ffnen…</translation>
    </message>
    <message>
        <source> Open a loan file in a schedule window</source>
        <translation> Eine Darlehensdatei in einem Zahlungsplan öffnen</translation>
    </message>
    <message>
        <source>&amp;Recent Loans</source>
        <translation>&amp;Zuletzt geöffnete Darlehen</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <extracomment>%1 is the entry&apos;s number (its access key), %2 the loan file.</extracomment>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Open Loan</source>
        <translation>Darlehen öffnen</translation>
    </message>
    <message>
        <source>Tarnwick loans (*.tarnwick);;All files (*)</source>
        <translation>Tarnwick-Darlehen (*.tarnwick);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Recent Loans</source>
        <translation>Zuletzt geöffnete Darlehen</translation>
    </message>
    <message>
        <source>%1 no longer exists; it has left the recent loans.</source>
        <translation>%1 existiert nicht mehr und wurde aus den zuletzt geöffneten Darlehen entfernt.</translation>
    </message>
</context>
<context>
    <name>tarnwick::PreviewControl</name>
    <message>
        <source>Page preview</source>
        <translation>Seitenvorschau</translation>
    </message>
</context>
<context>
    <name>tarnwick::PreviewWindow</name>
    <message>
        <source>Page 1 of 1</source>
        <translation>Seite 1 von 1</translation>
    </message>
    <message>
        <source>Print Preview - Tarnwick</source>
        <translation>Druckvorschau - Tarnwick</translation>
    </message>
    <message>
        <source>Display previous page</source>
        <translation>Vorige Seite zeigen</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Display next page</source>
        <translation>Nächste Seite zeigen</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> &amp;Verkleinern</translation>
    </message>
    <message>
        <source>Displays full page in window</source>
        <translation>Zeigt die ganze Seite im Fenster</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source> &amp;100%</source>
        <translation> &amp;100 %</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Zeigt die Seite in Originalgröße</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source> Zoom &amp;In</source>
        <translation> Ver&amp;größern</translation>
    </message>
    <message>
        <source>Fits width of page into window</source>
        <translation>Passt die Seitenbreite in das Fenster ein</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source> &amp;Save as PDF...</source>
        <translation> Als PDF &amp;speichern...</translation>
    </message>
    <message>
        <source>Save the document as a PDF file</source>
        <translation>Das Dokument als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation> &amp;Drucken</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Das Dokument drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> S&amp;chließen</translation>
    </message>
    <message>
        <source>Close Print Preview</source>
        <translation>Druckvorschau schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The PDF file could not be written:
%1
%2</source>
        <translation>Die PDF-Datei konnte nicht geschrieben werden:
%1
%2</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>tarnwick::PrintController</name>
    <message>
        <source>Preview of Page</source>
        <translation>Seitenvorschau</translation>
    </message>
    <message>
        <source>Preparing Page</source>
        <translation>Seite wird vorbereitet</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Drucker einrichten</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>tarnwick::ReportsTexts</name>
    <message>
        <source>of Results</source>
        <translation>der Ergebnisse</translation>
    </message>
    <message>
        <source>Print Preview - Tarnwick</source>
        <translation>Druckvorschau - Tarnwick</translation>
    </message>
    <message>
        <source>Payment Chart</source>
        <translation>Zahlungstabelle</translation>
    </message>
    <message>
        <source>The chart could not be printed.</source>
        <translation>Die Tabelle konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Set one up in the system&apos;s printer settings, or keep the chart with Save as PDF.</source>
        <translation>Richten Sie in den Druckereinstellungen des Systems einen ein, oder bewahren Sie das Diagramm mit „Als PDF speichern“ auf.</translation>
    </message>
    <message>
        <source> month</source>
        <translation> Monat</translation>
    </message>
    <message>
        <source> months</source>
        <translation> Monate</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Darlehensbetrag:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Zinssatz:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Laufzeit:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Rate:</translation>
    </message>
    <message>
        <source>Printed at </source>
        <translation>Gedruckt am </translation>
    </message>
    <message>
        <source>Payment Schedule</source>
        <translation>Zahlungsplan</translation>
    </message>
    <message>
        <source>Print Preview - Payment Schedule - Tarnwick</source>
        <translation>Druckvorschau - Zahlungsplan - Tarnwick</translation>
    </message>
    <message>
        <source>The schedule could not be printed.</source>
        <translation>Der Zahlungsplan konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Set one up in the system&apos;s printer settings, or keep the schedule with Save as PDF.</source>
        <translation>Richten Sie in den Druckereinstellungen des Systems einen ein, oder bewahren Sie den Zahlungsplan mit „Als PDF speichern“ auf.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Total (%1)</source>
        <translation>Summe (%1)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Compounding:</source>
        <translation>Zinsverrechnung:</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Ereignisse:</translation>
    </message>
    <message>
        <source>... and %1 more events, marked in the table</source>
        <translation>... und %1 weitere Ereignisse, in der Tabelle markiert</translation>
    </message>
    <message>
        <source>Loan Comparison</source>
        <translation>Darlehensvergleich</translation>
    </message>
    <message>
        <source>Print Preview - Loan Comparison - Tarnwick</source>
        <translation>Druckvorschau - Darlehensvergleich - Tarnwick</translation>
    </message>
    <message>
        <source>The comparison could not be printed.</source>
        <translation>Der Vergleich konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Set one up in the system&apos;s printer settings, or keep the comparison with Save as PDF.</source>
        <translation>Richten Sie einen in den Druckereinstellungen des Systems ein, oder bewahren Sie den Vergleich mit „Als PDF speichern“ auf.</translation>
    </message>
    <message>
        <source>%1 (not reached)</source>
        <translation>%1 (nicht erreicht)</translation>
    </message>
</context>
<context>
    <name>tarnwick::ScheduleChart</name>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Gezahlte Zinsen</translation>
    </message>
    <message>
        <source>Principal paid</source>
        <translation>Gezahlte Tilgung</translation>
    </message>
    <message>
        <source>Balance without events</source>
        <translation>Restschuld ohne Ereignisse</translation>
    </message>
</context>
<context>
    <name>tarnwick::ScheduleModel</name>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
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
        <translation>Diese Zelle hat keinen Zahlungsplan: %1</translation>
    </message>
    <message>
        <source>Payment Schedule - %1 at %2</source>
        <translation>Zahlungsplan - %1 zu %2</translation>
    </message>
    <message>
        <source>Loan amount:</source>
        <translation>Darlehensbetrag:</translation>
    </message>
    <message>
        <source>Annual rate:</source>
        <translation>Jahreszins:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Laufzeit:</translation>
    </message>
    <message>
        <source>Monthly payment:</source>
        <translation>Monatsrate:</translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation>Zahlungen:</translation>
    </message>
    <message>
        <source>Paid off:</source>
        <translation>Abbezahlt:</translation>
    </message>
    <message>
        <source>Total paid:</source>
        <translation>Insgesamt gezahlt:</translation>
    </message>
    <message>
        <source>Total interest:</source>
        <translation>Zinsen insgesamt:</translation>
    </message>
    <message>
        <source>Extra payment saves:</source>
        <translation>Sonderzahlung spart:</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Zahlungsplan</translation>
    </message>
    <message>
        <source>Chart of the balance and the interest and principal paid</source>
        <translation>Diagramm der Restschuld und der gezahlten Zinsen und Tilgung</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected months, or all, for a spreadsheet</source>
        <translation>Die gewählten Monate oder alle für eine Tabellenkalkulation kopieren</translation>
    </message>
    <message>
        <source>Save the schedule as a CSV file</source>
        <translation>Den Zahlungsplan als CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>no extra payment</source>
        <translation>keine Sonderzahlung</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The schedule could not be saved to %1:
%2</source>
        <translation>Der Zahlungsplan konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Paid on top of every payment; the loan ends sooner.</source>
        <translation>Wird zu jeder Rate hinzugezahlt; das Darlehen endet früher.</translation>
    </message>
    <message>
        <source>The date of the first payment.</source>
        <translation>Das Datum der ersten Rate.</translation>
    </message>
    <message>
        <source>Against monthly payments:</source>
        <translation>Gegenüber monatlichen Raten:</translation>
    </message>
    <message>
        <source>One row a calendar year: what was paid in it and the balance at its end.</source>
        <translation>Eine Zeile je Kalenderjahr: was darin gezahlt wurde und die Restschuld an seinem Ende.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Preview the schedule as printed, with the sums of each year</source>
        <translation>Den Zahlungsplan in der Druckvorschau zeigen, mit den Summen jedes Jahres</translation>
    </message>
    <message>
        <source>the payments are monthly</source>
        <translation>die Raten sind monatlich</translation>
    </message>
    <message>
        <source>%1 sooner</source>
        <translation>%1 früher</translation>
    </message>
    <message>
        <source>%1 later</source>
        <translation>%1 später</translation>
    </message>
    <message>
        <source>in the same month</source>
        <translation>im selben Monat</translation>
    </message>
    <message>
        <source>%1 less interest</source>
        <translation>%1 weniger Zinsen</translation>
    </message>
    <message>
        <source>%1 more interest</source>
        <translation>%1 mehr Zinsen</translation>
    </message>
    <message>
        <source>%1 %2: paid off %3, %4, %5</source>
        <translation>%1 %2: abbezahlt %3, %4, %5</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Als &amp;CSV speichern...</translation>
    </message>
    <message>
        <source>The schedule could not be printed.</source>
        <translation>Der Zahlungsplan konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>CSV in your conventions: &quot;%1&quot; for decimals, &quot;;&quot; between fields (*.csv)</source>
        <translation>CSV nach Ihren Einstellungen: „%1“ als Dezimaltrennzeichen, „;“ zwischen den Feldern (*.csv)</translation>
    </message>
    <message>
        <source>CSV with a point and commas, for scripts (*.csv);;All files (*)</source>
        <translation>CSV mit Dezimalpunkt und Kommas, für Skripte (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Effective rate:</source>
        <translation>Effektivzins:</translation>
    </message>
    <message>
        <source>How often the interest is added to the balance.</source>
        <translation>Wie oft die Zinsen der Restschuld zugeschlagen werden.</translation>
    </message>
    <message>
        <source>Co&amp;mpounding:</source>
        <translation>&amp;Zinsverrechnung:</translation>
    </message>
    <message>
        <source>E&amp;xtra on every payment:</source>
        <translation>&amp;Sonderzahlung je Rate:</translation>
    </message>
    <message>
        <source>Events change:</source>
        <translation>Die Ereignisse ändern:</translation>
    </message>
    <message>
        <source>Event %1: the payment of %2 does not cover the interest of %3.</source>
        <translation>Ereignis %1: Die Rate von %2 deckt die Zinsen von %3 nicht.</translation>
    </message>
    <message>
        <source>Event %1: with it the loan is never repaid.</source>
        <translation>Ereignis %1: Damit wird das Darlehen nie getilgt.</translation>
    </message>
    <message>
        <source>no events</source>
        <translation>keine Ereignisse</translation>
    </message>
    <message>
        <source>Put this loan and the other open ones side by side</source>
        <translation>Dieses Darlehen und die anderen geöffneten nebeneinanderstellen</translation>
    </message>
    <message>
        <source>Open Loan</source>
        <translation>Darlehen öffnen</translation>
    </message>
    <message>
        <source>%1 could not be opened:
%2</source>
        <translation>%1 konnte nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>The loan of %1 has no payment schedule: %2</source>
        <translation>Das Darlehen in %1 hat keinen Zahlungsplan: %2</translation>
    </message>
    <message>
        <source>Save &amp;Loan</source>
        <translation>Darlehen s&amp;peichern</translation>
    </message>
    <message>
        <source>Keep this loan in its file, to open it again</source>
        <translation>Dieses Darlehen in seiner Datei speichern, um es wieder zu öffnen</translation>
    </message>
    <message>
        <source>Save Loan &amp;As…</source>
        <translation>Darlehen speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Keep this loan in a new file</source>
        <translation>Dieses Darlehen in einer neuen Datei speichern</translation>
    </message>
    <message>
        <source>%1 - Payment Schedule</source>
        <extracomment>%1 is the loan&apos;s name or its file&apos;s name.</extracomment>
        <translation>%1 - Zahlungsplan</translation>
    </message>
    <message>
        <source>loan</source>
        <translation>darlehen</translation>
    </message>
    <message>
        <source>Save Loan As</source>
        <translation>Darlehen speichern unter</translation>
    </message>
    <message>
        <source>Tarnwick loans (*.tarnwick);;All files (*)</source>
        <translation>Tarnwick-Darlehen (*.tarnwick);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Loan</source>
        <translation>Darlehen speichern</translation>
    </message>
    <message>
        <source>%1 was changed by another program since this window opened or saved it.
Replace it with this window&apos;s loan?</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit dieses Fenster die Datei geöffnet oder gespeichert hat.
Durch das Darlehen dieses Fensters ersetzen?</translation>
    </message>
    <message>
        <source>The loan could not be saved to %1:
%2</source>
        <translation>Das Darlehen konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>this loan</source>
        <translation>dieses Darlehen</translation>
    </message>
    <message>
        <source>Payment Schedule</source>
        <translation>Zahlungsplan</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Die Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Payment fre&amp;quency:</source>
        <translation>Zahlungs&amp;rhythmus:</translation>
    </message>
    <message>
        <source>First pa&amp;yment:</source>
        <translation>&amp;Erste Zahlung:</translation>
    </message>
    <message>
        <source>&amp;By year</source>
        <translation>Nach &amp;Jahren</translation>
    </message>
    <message>
        <source>Compa&amp;re Loans...</source>
        <translation>Darlehen &amp;vergleichen...</translation>
    </message>
    <message>
        <source>none: paid monthly, the events leave no schedule</source>
        <translation>keiner: bei monatlichen Raten lassen die Ereignisse keinen Zahlungsplan zu</translation>
    </message>
</context>
<context>
    <name>tarnwick::ScheduleYearModel</name>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Zahlungen</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
</context>
<context>
    <name>tarnwick::SettingsTexts</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is a named pipe.</source>
        <translation>Es ist eine benannte Pipe.</translation>
    </message>
    <message>
        <source>It is a device.</source>
        <translation>Es ist ein Gerät.</translation>
    </message>
    <message>
        <source>It is a socket.</source>
        <translation>Es ist ein Socket.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>tarnwick::SplashWindow</name>
    <message>
        <source>Loan Spread Calculator</source>
        <translation>Darlehensrechner</translation>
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
        <translation>HINWEIS:  Trotz sorgfältiger Berechnung gibt es KEINE GEWÄHR, weder ausdrücklich noch stillschweigend, für die Richtigkeit oder die</translation>
    </message>
    <message>
        <source>applicability of this information to your particular financial situation.  Please consult your own qualified advisor before making any financial decisions.</source>
        <translation>Anwendbarkeit dieser Angaben auf Ihre finanzielle Lage.  Bitte fragen Sie Ihren Berater, bevor Sie finanzielle Entscheidungen treffen.</translation>
    </message>
    <message>
        <source>Preparing report %1</source>
        <translation>Bericht %1 wird vorbereitet</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>Set one up in the system&apos;s printer settings, or keep the chart with Save as PDF.</source>
        <translation>Richten Sie in den Druckereinstellungen des Systems einen ein, oder bewahren Sie das Diagramm mit „Als PDF speichern“ auf.</translation>
    </message>
    <message>
        <source>The printer could not start the print job.</source>
        <translation>Der Drucker konnte den Druckauftrag nicht beginnen.</translation>
    </message>
    <message>
        <source>Check that it is switched on and connected, then print again.</source>
        <translation>Prüfen Sie, ob er eingeschaltet und angeschlossen ist, und drucken Sie dann erneut.</translation>
    </message>
    <message>
        <source>Printing report %1</source>
        <translation>Bericht %1 wird gedruckt</translation>
    </message>
    <message>
        <source>The printer failed while printing.</source>
        <translation>Beim Drucken ist ein Fehler am Drucker aufgetreten.</translation>
    </message>
    <message>
        <source>Check the printer and its queue, then print again.</source>
        <translation>Prüfen Sie den Drucker und seine Warteschlange, und drucken Sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>tarnwick::update::DownloadProgressWindow</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>Fortschritt des Herunterladens</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Fortschritt des Herunterladens</translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation>Herunterladen abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation>%1 von %2 Byte empfangen.</translation>
    </message>
    <message>
        <source>%1 bytes received.</source>
        <translation>%1 Bytes empfangen.</translation>
    </message>
</context>
<context>
    <name>tarnwick::update::ReadMeWindow</name>
    <message>
        <source>Read Me</source>
        <translation>Liesmich</translation>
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
        <translation>Die aktuelle Version ist %1.<byte value="xd"/>Version %2 ist verfügbar.</translation>
    </message>
    <message>
        <source>Application (*.EXE)</source>
        <translation>Programm (*.EXE)</translation>
    </message>
    <message>
        <source>Zipped File (*.ZIP)</source>
        <translation>ZIP-Archiv (*.ZIP)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Update As</source>
        <translation>Aktualisierung speichern unter</translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation>Suche nach Aktualisierungen...</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source><byte value="xd"/>Would you like to view the ReadMe file?</source>
        <translation><byte value="xd"/>Möchten Sie die Liesmich-Datei ansehen?</translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation>Liesmich wird abgerufen...</translation>
    </message>
    <message>
        <source><byte value="xd"/>Download the update?</source>
        <translation><byte value="xd"/>Die Aktualisierung herunterladen?</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Datei ersetzen</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd"/>Do you want to replace it?</source>
        <translation>%1 existiert bereits.<byte value="xd"/>Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Aktualisierung wird heruntergeladen</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Fehler beim Herunterladen</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/>Error unknown.</source>
        <translation>Beim Herunterladen der Aktualisierung ist ein Fehler aufgetreten.<byte value="xd"/>Fehler unbekannt.</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/>Error: &quot;%1.&quot;</source>
        <translation>Beim Herunterladen der Aktualisierung ist ein Fehler aufgetreten.<byte value="xd"/>Fehler: „%1.“</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Aktualisierung installieren</translation>
    </message>
    <message>
        <source>Do you want to install the update now?<byte value="xd"/>This will close %1.</source>
        <translation>Möchten Sie die Aktualisierung jetzt installieren?<byte value="xd"/>Dabei wird %1 beendet.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can not start program.</source>
        <translation>Das Programm kann nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>tarnwick::update::UpdateService</name>
    <message>
        <source>Connection aborted on request</source>
        <translation>Verbindung auf Wunsch abgebrochen</translation>
    </message>
    <message>
        <source>Another transfer is running.</source>
        <translation>Eine andere Übertragung läuft bereits.</translation>
    </message>
    <message>
        <source>Not an http or https address: %1</source>
        <translation>Keine http- oder https-Adresse: %1</translation>
    </message>
    <message>
        <source>The server redirected more than %1 times.</source>
        <translation>Der Server hat mehr als %1-mal umgeleitet.</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>The server sent nothing for %1 seconds.</source>
        <translation>Der Server hat %1 Sekunden lang nichts gesendet.</translation>
    </message>
    <message>
        <source>The release date &quot;%1&quot; is not a date such as &quot;April 2, 1999&quot;.</source>
        <translation>Das Veröffentlichungsdatum „%1“ ist kein Datum wie „April 2, 1999“.</translation>
    </message>
    <message>
        <source>The version page redirects in a loop through %1.</source>
        <translation>Die Versionsseite leitet im Kreis über %1 um.</translation>
    </message>
    <message>
        <source>The version page redirects more than %1 times.</source>
        <translation>Die Versionsseite leitet mehr als %1-mal um.</translation>
    </message>
    <message>
        <source>The version page names no update file.</source>
        <translation>Die Versionsseite nennt keine Aktualisierungsdatei.</translation>
    </message>
    <message>
        <source>The update could not be started: %1</source>
        <translation>Die Aktualisierung konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>No program opens %1.</source>
        <translation>Kein Programm öffnet %1.</translation>
    </message>
    <message>
        <source>The page is larger than %1.</source>
        <translation>Die Seite ist größer als %1.</translation>
    </message>
    <message>
        <source>The server sent more than the %1 it announced; the download was stopped.</source>
        <translation>Der Server hat mehr als die angekündigten %1 gesendet; der Download wurde angehalten.</translation>
    </message>
    <message>
        <source>The server sent more than %1 without saying how large the update is; the download was stopped.</source>
        <translation>Der Server hat mehr als %1 gesendet, ohne die Größe der Aktualisierung anzugeben; der Download wurde angehalten.</translation>
    </message>
    <message>
        <source>The download was stopped: it would leave less than %1 free on the disk that holds %2.</source>
        <translation>Der Download wurde angehalten: Auf dem Datenträger mit %2 blieben weniger als %1 frei.</translation>
    </message>
    <message>
        <source>The server did not send the whole page within %1 seconds.</source>
        <translation>Der Server hat die Seite nicht innerhalb von %1 Sekunden vollständig gesendet.</translation>
    </message>
    <message>
        <source>The server redirected to an address that is not http or https: %1</source>
        <translation>Der Server hat auf eine Adresse umgeleitet, die nicht http oder https ist: %1</translation>
    </message>
    <message>
        <source>The server&apos;s reply did not finish within %1 seconds.</source>
        <translation>Die Antwort des Servers war nicht innerhalb von %1 Sekunden vollständig.</translation>
    </message>
</context>
<context>
    <name>tarnwick::update::UpdateTexts</name>
    <message>
        <source>The update has no signature.</source>
        <translation>Die Aktualisierung hat keine Signatur.</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not a minisign signature.</source>
        <translation>Die Signatur der Aktualisierung ist keine minisign-Signatur.</translation>
    </message>
    <message>
        <source>The update is signed with a key that is not the maker&apos;s.</source>
        <translation>Die Aktualisierung ist mit einem fremden Schlüssel signiert, nicht mit dem des Herstellers.</translation>
    </message>
    <message>
        <source>The update does not match its signature.</source>
        <translation>Die Aktualisierung passt nicht zu ihrer Signatur.</translation>
    </message>
    <message>
        <source>The downloaded file cannot be read.</source>
        <translation>Die heruntergeladene Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No key to check the update&apos;s signature with.</source>
        <translation>Kein Schlüssel zum Prüfen der Signatur der Aktualisierung.</translation>
    </message>
</context>
<context>
    <name>tarnwick::update::UpdateWindow</name>
    <message>
        <source>Pellandor Software Update Center</source>
        <translation>Pellandor Software Update-Center</translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation>Aktuelles Programm</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Programmname:</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Entwickler:</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Ihre aktuelle Version:</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Aktuelles Erstellungsdatum:</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>Aktualisierungsstatus:  Unbekannt</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>Status unbekannt</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Neueste Version auf dem Server:</translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation> Aktualisierung &amp;herunterladen</translation>
    </message>
    <message>
        <source> Retrieve Update ...</source>
        <translation> Aktualisierung herunterladen ...</translation>
    </message>
    <message>
        <source>Retrieve Update</source>
        <translation>Aktualisierung herunterladen</translation>
    </message>
    <message>
        <source> &amp;Close Update Center</source>
        <translation> Update-Center &amp;schließen</translation>
    </message>
    <message>
        <source>Close Update Center</source>
        <translation>Update-Center schließen</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Aktualisierungsinformationen</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Keine Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>Missing Home URL</source>
        <translation>Startadresse fehlt</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no home url was provided.</source>
        <translation>Die Versionsinformationen können nicht abgerufen werden,<byte value="xd"/>weil keine Startadresse angegeben ist.</translation>
    </message>
    <message>
        <source>Check the connection to the Internet, then open the update center again to try once more.</source>
        <translation>Prüfen Sie die Verbindung zum Internet und öffnen Sie dann das Update-Center erneut, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>Open the update center again later to try once more. If it keeps failing, check the VersionPage address in the [Internet] section of Tarnwk.ini.</source>
        <translation>Öffnen Sie das Update-Center später erneut, um es noch einmal zu versuchen. Scheitert es weiterhin, prüfen Sie die Adresse VersionPage im Abschnitt [Internet] der Datei Tarnwk.ini.</translation>
    </message>
    <message>
        <source>Get Info failed due to:<byte value="xd"/>
</source>
        <translation>Abrufen der Informationen fehlgeschlagen wegen:<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>tarnwick::update::WaitWindow</name>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
</context>
</TS>
