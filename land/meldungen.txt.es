

¡Sin garantía de que los números sean correctos!
¿Seguro que quiere borrar todos los datos de sorteos y volver a cargarlos desde Internet a partir del 
 inclusive?
¿Borrar los datos de sorteos?
Distribución de los números
Sorteos : 
Suma: 
¿Cuántas veces ha salido cada estrella?
¿Detener a partir de cuántos números coincidentes?
Prueba de apuestas
Se ha encontrado en el sorteo del  
 una coincidencia. ¿Continuar?
Sorteo encontrado
Parejas encontradas :  
Tríos encontrados :  
Cargue primero los datos de los sorteos
Distribución de las sumas
Cuartetos encontrados :  
Detener
Calculando las parejas
Calculando los tríos
Calculando los cuartetos
Calculando la distribución de los números
Calculando los números atrasados
Calculando los vecinos de los números del último sorteo
Iniciando el cálculo de las apuestas
Apuesta
Cambie la configuración para poder calcular 12 apuestas
Las apuestas se han vuelto a calcular

Apuestas de Zandvorm para el sorteo del 
Estrellas
¿Qué número está atrasado, es decir, cuántos sorteos lleva sin salir?
¿Su número de la suerte (1-99999999)?
¡Introduzca su número de la suerte para el generador aleatorio!
Número de la suerte
fijado
Distribución de los números de las apuestas
¿Realizar ahora el análisis de la configuración a partir del 
inclusive?
Las apuestas actuales se borrarán. ¿Continuar?
La configuración actual dio
Cantidad sin estrellas
apuestas
Error al introducir el número de la suerte



Elegir los números para el cálculo
 Editar apuesta
Aleatorio
Detener
¿Qué estrella lleva más tiempo sin salir?
¿Realizar ahora el análisis del historial a partir del
inclusive?
Las apuestas actuales se borrarán. ¿Continuar?
¿Detener a partir de cuántos números coincidentes?
Comparar resultados de sorteos
Coincidencia encontrada el
¿Continuar?
Sorteo encontrado
Coincidencias de los sorteos en el historial
Frecuencia de números parecidos en el sorteo siguiente
Importar sorteos…
Exportar sorteos…
Archivo CSV|*.csv
%1 sorteos añadidos, %2 sustituidos, %3 sin cambios, %4 rechazados.
Línea %1: %2
no es día de sorteo
número fuera de 1 a 50
estrella fuera de 1 a %1
números no todos distintos
estrellas repetidas
fecha ilegible
número de campos incorrecto
fecha repetida en el archivo
%1 sorteos exportados.
La línea de cabecera no nombra todas las columnas date, n1-n5, s1, s2.
No queda ningún número para las apuestas: cambie los parámetros
Quedan menos de cinco números distintos para las apuestas: cambie los parámetros
«%1» no es un número entero válido
Los pesos dan más de %1 entradas en la lista de números

No hay ningún servidor configurado para los datos de sorteos (Opciones de Internet)
Los datos de sorteos se están actualizando; espere, por favor.
El puerto del proxy «%1» no es un número entero de 0 a 65535.
Respuesta del servicio de sorteos ilegible; no se ha guardado nada

Ronda %1/%2
Análisis detenido tras %1 de %2 rondas
¿Cuántas veces alcanzó cada apuesta el umbral? (0 = apuesta 1)







No hay ningún servidor válido configurado para la cesta (Opciones de Internet); no se ha enviado nada.
No hay ningún servidor válido configurado para los scripts de clics (Opciones de Internet).
Dirección http o https no válida; no se abre: 
La dirección de la cesta tiene más de 2048 caracteres y no se abre.
TEXT1/TEXT2 no guardados: no hay ningún depósito de claves accesible. Vuelva a introducirlos.





Guardar el gráfico como imagen
Imagen PNG|*.png
sin proxy
sin configurar






No se puede leer la configuración (%1). Se aplican los valores predeterminados; el archivo no se sobrescribirá al salir.
%1 entradas del archivo de configuración están dañadas y se omiten. Al salir se conserva el archivo antiguo con la extensión .beschaedigt.
Los datos de sorteos terminaban con una entrada incompleta (%1 bytes); se ha eliminado.







¡Bienvenido! Los datos de sorteos se han creado a partir de los sorteos incluidos con el programa: %1 sorteos, el último del %2. Para actualizarlos, use «Importar sorteos…» en la página «Historial de sorteos» con un archivo CSV o una dirección de Internet, o configure un servidor para los datos de sorteos en la página «Opciones de Internet».
No se pueden leer los sorteos incluidos (%1); el programa se inicia sin datos de sorteos. Cargue sorteos con «Importar sorteos…» en la página «Historial de sorteos».
%1: ningún sorteo válido
No hay sorteos guardados: cargue primero sorteos («Importar sorteos…» en la página «Historial de sorteos»); después se podrán calcular las apuestas.
No hay ningún sorteo entre el %1 y el %2: elija una fecha de inicio anterior en la página «Gráfico»; después se podrán calcular las apuestas.
Dirección de Internet del archivo CSV (http:// o https://):
No se ha podido cargar %1: %2
%1 ocupa más de %2 MB y no se carga.
Dirección http o https no válida: %1

%1 ya está en la apuesta %2: cada número y cada estrella solo puede aparecer una vez por apuesta.
Escrito en %1; ningún programa abrió el archivo.
Apuesta %1: el número %2 está vacío. Rellénelo o vacíe la apuesta.
Apuesta %1: la estrella %2 está vacía. Rellénela o vacíe la apuesta.
No se encontró el autómata Vex (%1). Se busca en la carpeta que indica el valor «Path» en %2, y aquí: %3
El campo %1 no es un número: «%2»
Categoría %1
Bote
Categoría de premio %3 (categoría %1 de %2): probabilidad 1 entre %4, exactamente %5/%6
%1 premios: %2
1 premio: %1
Categorías y premios (premios del Reino Unido en GBP)
%1: %2 veces
Ganado: %1 con %2 apuestas jugadas a %3 cada una; importe apostado %4, saldo %5
Sin importe en la tabla de premios: %1 botes y %2 premios más
%1 premios, ganado %2 con un importe apostado de %3
Importar tabla de premios…
%1 sorteos con premios añadidos, %2 sustituidos, %3 sin cambios, %4 rechazados.
importe ilegible
La cabecera no nombra todas las columnas date, 5+2, 5+1, 5, 4+2, 4+1, 4, 3+2, 3+1, 2+2, 3, 1+2, 2+1, 2; no se ha tomado nada.
%1 no es un archivo normal; la exportación solo escribe en un archivo nuevo o en uno normal.
%1 es un archivo del programa y no se sobrescribe; elija otro archivo para la exportación.
Los datos de sorteos están ocupados en este momento (%1); inténtelo de nuevo dentro de un momento.
%1 de %2 entradas de %3 están dañadas: %4.
entrada %1 (%2)
la fecha no es un número
fecha anterior al primer sorteo del 13 de febrero de 2004
fecha posterior a hoy
fuera del orden de las fechas
y %1 más
Las estadísticas, el cálculo, la comprobación, la búsqueda y los análisis pasan por alto las entradas dañadas; las entradas fuera de orden se leen en su lugar. ¿Repararlas ahora? El archivo antiguo se conserva como %1.
Los datos de sorteos se han reparado: %1 sorteos conservados, %2 entradas dañadas o duplicadas eliminadas. El archivo antiguo se conserva como %3.
Hasta que se reparen, no se añade, cambia ni borra ningún sorteo: el programa ofrece la reparación en su próximo inicio, o use «eurovek-cli repair».
Los datos de sorteos no están dañados; no hay nada que reparar.
Tiempo agotado: ninguna respuesta completa tras %1 s
Demasiadas redirecciones (más de %1)
No se sigue una redirección a %1 (solo http y https, nunca de https a http)
Se rechazó el certificado del servidor: %1
La respuesta supera los %1 KB y se interrumpió
Los datos de sorteos terminan con una entrada incompleta (%1 bytes); el archivo está protegido contra escritura, por lo que se mantiene. Solo se leen las entradas completas.
La carpeta del programa %1 ya no se usa para escribir; sus archivos de allí se han copiado a la carpeta de datos %2: %3. A partir de ahora se guardan allí; los archivos de la carpeta del programa no se modifican.
%1 entradas del archivo de configuración están dañadas y se omiten. Aquí el archivo solo se lee y no se modifica.
Azar de los sorteos del %1 al %2: %3 sorteos, %4 pruebas
Frecuencia de los números principales
Frecuencia de las estrellas 1 a %1 (sorteos del %2 al %3)
Frecuencia de las parejas de números principales
Números principales que se repiten del sorteo anterior
Intervalos entre dos apariciones de un número principal
%1 sorteos, chi cuadrado %2 con %3 grados de libertad, p = %4, corregido %5
%1 sorteos, chi cuadrado %2, comparado con %3·χ²(%4) + %5·χ²(%6), p = %7, corregido %8
; p a partir de %1 series de sorteos simuladas con semilla fija
Veredicto: compatible con el puro azar.
Veredicto: inusual por sí solo, pero compatible con el puro azar teniendo en cuenta las %1 pruebas.
Veredicto: se aparta del puro azar más de lo que el azar explicaría en %1 pruebas.
Veredicto: demasiado pocos sorteos en el periodo para esta prueba.
Ningún número «toca». Con qué frecuencia salió un número principal en el sorteo siguiente tras faltar tantos sorteos (puro azar: 10 %):
Ausente en %1 sorteos: salió después %2 de %3 veces, %4 %
No hay ningún sorteo en el periodo elegido.
Números principales: frecuencia observada (barras) y esperada (línea, %1 por número)
De %1 recupera de media %2 (%3 % del precio).
Bote %1: %2 por apuesta, con %3 apuestas vendidas (probabilidad de al menos un acertante del bote: %4 %)
Categorías 2 a 13 juntas: %1 por apuesta
%1: probabilidad 1 entre %2, %3 % del fondo de premios, de media %4 por acertante, %5 por apuesta
Son medias sobre muchísimas apuestas; una sola apuesta gana algo con una probabilidad de 1 entre %1.
El número de apuestas vendidas es una estimación: 23,4 millones más %1 por cada %2 de bote, según el crecimiento de los botes no ganados de 2020 a 2026 en la tabla británica de premios incluida.
Reino Unido: una apuesta cuesta 2,50 £; 85 p financian el UK Millionaire Maker, 1,65 £ son la apuesta de EuroMillones (fuente: reglamento de la National Lottery británica).
Zona euro: una apuesta cuesta 2,50 €; 0,30 € financian el sorteo propio del país (My Million, El Millón, M1lhão), 2,20 € son la apuesta de EuroMillones (fuente: reglamentos de las loterías participantes).
La mitad de la apuesta forma el fondo de premios. De él, el 50 % va al bote, el 40 % a las categorías 2 a 13 y el 10 % al fondo de reserva (estructura de premios de las reglas de EuroMillones desde el 24 de septiembre de 2016).
Introduzca un bote mayor que 0.
El número de apuestas vendidas debe quedar vacío o ser un número mayor que 0.
