

Bez gwarancji poprawności liczb!
Czy na pewno usunąć wszystkie dane losowań i pobrać je ponownie z internetu od 
 do dziś?
Usunąć dane losowań?
Rozkład liczb
Losowania: 
Suma liczb: 
Jak często losowano każdą gwiazdkę?
Przy ilu zgodnych liczbach przerwać?
Test zakładów
Trafienie w losowaniu z dnia  
 zostało znalezione. Kontynuować?
Znaleziono losowanie
Znalezione pary:  
Znalezione trójki:  
Najpierw wczytaj dane losowań
Rozkład sum liczb
Znalezione czwórki:  
Przerwij
Obliczanie par
Obliczanie trójek
Obliczanie czwórek
Obliczanie rozkładu liczb
Obliczanie dawno niewylosowanych liczb
Obliczanie sąsiadów liczb z ostatniego losowania
Początek obliczania zakładów
Zakład
Zmień ustawienia, aby obliczyć 12 zakładów
Zakłady zostały obliczone ponownie

Zakłady loteryjne Zandvorm na 
Gwiazdki
Ile losowań minęło od ostatniego wylosowania każdej liczby?
Twoja szczęśliwa liczba (1-99999999)?
Wpisz swoją szczęśliwą liczbę dla generatora liczb losowych!
Szczęśliwa liczba
ustawiona
Rozkład liczb w zakładach
Uruchomić teraz analizę ustawień od 
do dziś?
Bieżące zakłady zostaną usunięte. Kontynuować?
Bieżące ustawienia dały
Liczba bez gwiazdek
zakładów
Błąd przy wpisywaniu szczęśliwej liczby



Wybierz liczby do obliczeń
 Edytuj zakład
Losowo
Zatrzymaj
Która gwiazdka najdłużej nie była losowana?
Uruchomić teraz analizę archiwum od
do dziś?
Bieżące zakłady zostaną usunięte. Kontynuować?
Przy ilu zgodnych liczbach przerwać?
Porównanie wyników losowań
Znaleziono trafienie w losowaniu z dnia
Kontynuować?
Znaleziono losowanie
Trafienia losowań w archiwum
Jak często w następnym losowaniu padły podobne liczby
Importuj losowania…
Eksportuj losowania…
Plik CSV|*.csv
Losowania dodane: %1, zastąpione: %2, bez zmian: %3, odrzucone: %4.
Wiersz %1: %2
to nie dzień losowania
liczba spoza zakresu od 1 do 50
gwiazdka spoza zakresu od 1 do %1
liczby się powtarzają
gwiazdki się powtarzają
nieczytelna data
zła liczba pól
data występuje w pliku dwa razy
Wyeksportowane losowania: %1.
Wiersz nagłówka nie zawiera wszystkich kolumn date, n1-n5, s1, s2.
Nie została żadna liczba do zakładów: zmień parametry
Do zakładów zostało mniej niż pięć różnych liczb: zmień parametry
„%1” nie jest prawidłową liczbą całkowitą
Wagi dają ponad %1 pozycji na liście liczb

Nie ustawiono serwera danych losowań (Ustawienia internetu)
Dane losowań są właśnie aktualizowane, proszę czekać.
Port proxy „%1” nie jest liczbą całkowitą od 0 do 65535.
Nieczytelna odpowiedź serwisu losowań; nic z niej nie zapisano

Runda %1/%2
Analiza zatrzymana; wykonane rundy: %1 z %2
Ile razy każdy zakład osiągnął próg? (0 = zakład 1)







Nie ustawiono prawidłowego serwera koszyka (Ustawienia internetu); nic nie wysłano.
Nie ustawiono prawidłowego serwera skryptów kliknięć (Ustawienia internetu).
Nieprawidłowy adres http lub https; nie zostanie otwarty: 
Adres koszyka jest dłuższy niż 2048 znaków i nie zostanie otwarty.
Nie zapisano TEXT1/TEXT2: brak dostępnej bazy kluczy. Wpisz je ponownie.





Zapisz wykres jako obraz
Obraz PNG|*.png
bez proxy
nie ustawiono






Nie można odczytać ustawień (%1). Obowiązują wartości domyślne; plik nie zostanie nadpisany przy zamykaniu.
Uszkodzone wpisy pliku ustawień: %1; zostaną pominięte. Przy zamykaniu stary plik zostanie zachowany z rozszerzeniem .beschaedigt.
Dane losowań kończyły się niepełnym wpisem (bajtów: %1); został usunięty.







Witaj! Dane losowań utworzono z losowań dostarczonych z programem: losowań: %1, ostatnie z dnia %2. Aby je zaktualizować, użyj „Importuj losowania…” na stronie „Archiwum losowań” z plikiem CSV lub adresem internetowym albo ustaw serwer danych losowań na stronie „Ustawienia internetu”.
Nie można odczytać dostarczonych losowań (%1); program uruchamia się bez danych losowań. Wczytaj losowania za pomocą „Importuj losowania…” na stronie „Archiwum losowań”.
%1: brak prawidłowego losowania
Nie zapisano żadnych losowań: najpierw wczytaj losowania („Importuj losowania…” na stronie „Archiwum losowań”), potem można obliczyć zakłady.
Między %1 a %2 nie ma żadnego losowania: ustaw wcześniejszą datę początkową na stronie „Wykres”, potem można obliczyć zakłady.
Adres internetowy pliku CSV (http:// lub https://):
Nie udało się pobrać %1: %2
%1 jest większy niż %2 MB i nie zostanie pobrany.
Nieprawidłowy adres http lub https: %1

%1 jest już w typie %2: każda liczba i każda gwiazdka może wystąpić w rzędzie tylko raz.
Zapisano w %1; żaden program nie otworzył pliku.
Typ %1: liczba %2 jest pusta. Uzupełnij ją lub wyczyść rząd.
Typ %1: gwiazdka %2 jest pusta. Uzupełnij ją lub wyczyść rząd.
Nie znaleziono automatu Vex (%1). Jest szukany w folderze wskazanym przez wartość „Path” w %2 oraz tutaj: %3
Pole %1 nie jest liczbą: „%2”
Stopień %1
Główna wygrana
Stopień wygranej %3 (stopień %1 z %2): szansa 1 do %4, prawdopodobieństwo dokładnie %5/%6
Wygrane (%1): %2
1 wygrana: %1
Stopnie wygranych i wygrane (wypłaty brytyjskie w GBP)
%1: %2 razy
Wygrano: %1 przy %2 zagranych zakładach po %3; stawka %4, bilans %5
Bez kwoty w tabeli wypłat: %1 głównych wygranych i %2 innych wygranych
Wygrane: %1, wygrano %2 przy stawce %3
Importuj tabelę wypłat…
Losowania z wypłatami: dodano %1, zastąpiono %2, bez zmian %3, odrzucono %4.
kwota nieczytelna
Nagłówek nie wymienia wszystkich kolumn date, 5+2, 5+1, 5, 4+2, 4+1, 4, 3+2, 3+1, 2+2, 3, 1+2, 2+1, 2; niczego nie przejęto.
%1 nie jest zwykłym plikiem; eksport zapisuje tylko do nowego lub zwykłego pliku.
%1 jest plikiem programu i nie zostanie nadpisany; wybierz inny plik do eksportu.
Dane losowań są w tej chwili zajęte (%1); spróbuj ponownie za chwilę.
Uszkodzone wpisy w %3: %1 z %2: %4.
wpis %1 (%2)
data nie jest liczbą
data wcześniejsza niż pierwsze losowanie 13 lutego 2004
data późniejsza niż dzisiaj
poza kolejnością dat
i %1 więcej
Uszkodzone wpisy są pomijane w statystykach, obliczaniu, sprawdzaniu, wyszukiwaniu i analizach; wpisy poza kolejnością są odczytywane na swoim miejscu. Naprawić teraz? Stary plik zostanie zachowany jako %1.
Dane losowań zostały naprawione: zachowano losowań: %1, usunięto uszkodzonych lub zdublowanych wpisów: %2. Stary plik zachowano jako %3.
Dopóki dane nie zostaną naprawione, żadne losowanie nie zostanie dodane, zmienione ani usunięte: program zaproponuje naprawę przy następnym uruchomieniu, można też użyć „eurovek-cli repair”.
Dane losowań nie są uszkodzone; nie ma nic do naprawienia.
Przekroczono limit czasu: brak pełnej odpowiedzi po %1 s
Zbyt wiele przekierowań (więcej niż %1)
Przekierowanie do %1 nie jest wykonywane (tylko http i https, nigdy z https do http)
Certyfikat serwera został odrzucony: %1
Odpowiedź jest większa niż %1 KB i została przerwana
Dane losowań kończą się niepełnym wpisem (bajtów: %1); plik jest chroniony przed zapisem, więc wpis pozostaje. Odczytywane są tylko pełne wpisy.
Folder programu %1 nie jest już używany do zapisu; Twoje pliki z tego folderu skopiowano do folderu danych %2: %3. Od teraz są zapisywane tam; pliki w folderze programu pozostają bez zmian.
Uszkodzone wpisy pliku ustawień: %1; zostaną pominięte. Plik jest tu tylko odczytywany i pozostaje bez zmian.
Losowość losowań od %1 do %2: %3 losowań, %4 testów
Częstość liczb głównych
Częstość gwiazdek od 1 do %1 (losowania od %2 do %3)
Częstość par liczb głównych
Liczby główne powtórzone z poprzedniego losowania
Odstępy między dwoma wylosowaniami liczby głównej
%1 losowań, chi-kwadrat %2 przy %3 stopniach swobody, p = %4, po korekcie %5
%1 losowań, chi-kwadrat %2, porównany z %3·χ²(%4) + %5·χ²(%6), p = %7, po korekcie %8
; p z %1 serii losowań symulowanych ze stałym ziarnem
Ocena: zgodne z czystym przypadkiem.
Ocena: samo w sobie nietypowe, ale zgodne z czystym przypadkiem po uwzględnieniu wszystkich %1 testów.
Ocena: odbiega od czystego przypadku bardziej, niż przypadek wyjaśniłby przy %1 testach.
Ocena: za mało losowań w okresie dla tego testu.
Żadna liczba nie staje się „należna”. Jak często liczba główna padała w następnym losowaniu po tylu losowaniach nieobecności (czysty przypadek: 10 %):
Nieobecna w %1 losowaniach: potem wylosowana %2 z %3 razy, %4 %
W wybranym okresie nie ma żadnego losowania.
Liczby główne: częstość zaobserwowana (słupki) i oczekiwana (linia, %1 na liczbę)
Z %1 otrzymuje Pan/Pani średnio z powrotem %2 (%3 % ceny).
Kumulacja %1: %2 na zakład przy %3 sprzedanych zakładach (szansa na co najmniej jednego zwycięzcę kumulacji: %4 %)
Stopnie od 2 do 13 razem: %1 na zakład
%1: szansa 1 do %2, %3 % funduszu nagród, średnio %4 na zwycięzcę, %5 na zakład
To średnie z bardzo wielu zakładów; pojedynczy zakład wygrywa cokolwiek z szansą 1 do %1.
Liczba sprzedanych zakładów jest szacowana: 23,4 miliona plus %1 na każde %2 kumulacji, na podstawie wzrostu niewygranych kumulacji z lat 2020–2026 w dołączonej brytyjskiej tabeli wygranych.
Wielka Brytania: zakład kosztuje 2,50 £; 85 p finansuje UK Millionaire Maker, 1,65 £ to stawka EuroMillions (źródło: regulamin gry brytyjskiej National Lottery).
Strefa euro: zakład kosztuje 2,50 €; 0,30 € finansuje krajowe losowanie dodatkowe (My Million, El Millón, M1lhão), 2,20 € to stawka EuroMillions (źródło: regulaminy uczestniczących loterii).
Połowa stawki tworzy fundusz nagród. Z niego 50 % trafia do kumulacji, 40 % do stopni od 2 do 13 i 10 % do funduszu rezerwowego (struktura wygranych według zasad EuroMillions od 24 września 2016).
Proszę podać kumulację większą od 0.
Liczba sprzedanych zakładów musi być pusta lub być liczbą większą od 0.
