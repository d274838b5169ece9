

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
¡Cuartetos encontrados!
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





No hay ningún servidor configurado para los datos de sorteos (Opciones de Internet)
Los datos de sorteos se están actualizando; espere, por favor.
El puerto del proxy «%1» no es un número entero de 0 a 65535.
Respuesta del servicio de sorteos ilegible; no se ha guardado nada





















Guardar el gráfico como imagen
Imagen PNG|*.png
sin proxy
sin configurar









